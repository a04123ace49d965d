#pragma once

#include "store/schedule_layout.h"
#include "store/stored_index.h"

#include <optional>

namespace dz {

class File;

struct StoredLayout {
    ScheduleHead head;
    StoredIndex index;
};

// Reads the header and the schema block's values of a file whose magic has
// been checked, and opens its index, and makes sure they describe a file
// that can be read without ever leaving it: offsets in order and inside the
// file, a title that fits its buffer, a terminated record area, and an
// index whose size matches its count and whose first and last pages point
// at records in order (the index checks every other page when it reads
// it). nullopt when anything is unreadable or does not fit.
std::optional<StoredLayout> ReadScheduleLayout(File& file);

}  // namespace dz
