#pragma once

#include "store/item_record.h"

#include <string>

namespace dz {

class CodePage;

// What the notice shows for an item: its title, then " @" and its location
// when it has one.
std::u16string AlarmTextOf(const ScanRecord& item, const CodePage& codePage);

}  // namespace dz
