#pragma once

#include "alarm/alarm_moment.h"
#include "store/item_record.h"

#include <optional>
#include <vector>

namespace dz {

class AlarmScanStore;
class Clock;

// An alarm of the schedule: its moment and the record of its item.
struct NextAlarm {
    AlarmMoment moment;
    ScanRecord item;
};

// Scans the main store's schedule for the earliest alarm moment still to
// come; on equal moments the record first in key order wins. Nothing when
// no schedule is open, no alarm is left or the records cannot be read.
std::optional<NextAlarm> FindNextAlarm(AlarmScanStore& scan, const Clock& clock);

// Every alarm of the main store's schedule that rings after `after` and no
// later than `upTo`, in time order, on equal moments in key order. Items
// are looked for as the next alarm is: from the records of the day before
// `after` that start after its midnight. Nothing when no schedule is open
// or the records cannot be read.
std::vector<NextAlarm> FindAlarmsBetween(AlarmScanStore& scan, const AlarmMoment& after, const AlarmMoment& upTo);

}  // namespace dz
