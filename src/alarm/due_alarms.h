#pragma once

#include "alarm/alarm_journal.h"
#include "alarm/next_alarm.h"

#include <vector>

namespace dz {

class AlarmScanStore;

// What has come due: snoozed notices back, and the schedule's alarms that
// rang since the last run, each list in time order.
struct DueAlarms {
    std::vector<Snooze> snoozes;
    std::vector<NextAlarm> alarms;

    bool Empty() const { return snoozes.empty() && alarms.empty(); }
};

// Takes out of the journal what is due at `now`: the snoozes whose minute
// has come, and the alarms after the last run up to this minute (none on a
// first run, none when no schedule is open). The last run becomes now, so
// that nothing is ever due twice.
DueAlarms TakeDueAlarms(AlarmScanStore& scan, AlarmJournal& journal, const Today& now);

}  // namespace dz
