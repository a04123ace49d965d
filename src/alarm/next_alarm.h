#pragma once

#include "alarm/alarm_moment.h"
#include "store/item_record.h"

#include <optional>

namespace dz {

class AlarmScanStore;
class Clock;

// The alarm that rings next and the record of its item.
struct NextAlarm {
    AlarmMoment moment;
    ScanRecord item;
};

// Scans the main store's schedule for the earliest alarm moment still to
// come; on equal moments the record first in key order wins. Nothing when
// no schedule is open, no alarm is left or the records cannot be read.
std::optional<NextAlarm> FindNextAlarm(AlarmScanStore& scan, const Clock& clock);

}  // namespace dz
