#pragma once

#include "store/schedule_layout.h"

#include <optional>

namespace dz {

class File;

struct StoredLayout {
    ScheduleHead head;
    RecordIndex index;
};

// Reads the header, the schema block's values and the index of a file whose
// magic has been checked, and makes sure they describe a file that can be
// read without ever leaving it: offsets in order and inside the file, a
// title that fits its buffer, a terminated record area, and an index whose
// size matches its count and whose entries point at records in order.
// nullopt when anything is unreadable or does not fit.
std::optional<StoredLayout> ReadScheduleLayout(File& file);

}  // namespace dz
