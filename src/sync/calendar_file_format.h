#pragma once

#include "calendar/packed_date.h"
#include "store/item_record.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dz {

// One item of a synced calendar file as the schedule stores it: the record
// and the days it has records on. Beside the first (the series, or the
// item alone) a file may hold occurrences that stand apart, each knowing
// the occurrence of the series it replaces.
struct CalendarMember {
    ItemRecord item;
    std::vector<PackedDate> days;
    std::optional<PackedDate> replacedDay;
    std::optional<int> replacedMinutes;
};

struct CalendarFileItems {
    std::string uid;
    std::vector<CalendarMember> members;
};

// How the sync reads the items of a vdir's calendar file and writes items
// into one. The sync itself knows nothing of the file format, so that a
// program may run it without loading a calendar library as long as no
// file must be read or written.
class CalendarFileFormat {
public:
    virtual ~CalendarFileFormat() = default;
    // Nothing, with the reason in `why`, when the text does not read.
    virtual std::optional<CalendarFileItems> Read(std::string_view text, std::string& why) const = 0;
    virtual std::string Write(const std::string& uid, const std::vector<CalendarMember>& members) const = 0;
};

}  // namespace dz
