#pragma once

#include "seams/code_page.h"
#include "store/item_record.h"

#include <ostream>

namespace dz {

// One record as `list` prints it: date, start time (24-hour, or None),
// serial and title, separated by tabs.
void WriteListLine(const ItemRecord& item, const CodePage& codePage, std::ostream& out);

}  // namespace dz
