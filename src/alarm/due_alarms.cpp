/*
 * Moves due snoozes out of the journal and finds the alarms between the last run and now, then
 * moves lastRun to now.
 */
#include "alarm/due_alarms.h"

#include <algorithm>

namespace dz {

DueAlarms TakeDueAlarms(AlarmScanStore& scan, AlarmJournal& journal, const Today& now)
{
    DueAlarms due;
    const std::optional<AlarmMoment> current = MinuteOf(now);
    if (!current) return due;
    // Snoozes still to come stay in front in their stored order; due ones gather at the back.
    const auto back = std::stable_partition(journal.snoozes.begin(), journal.snoozes.end(),
                                            [&current](const Snooze& snooze) { return *current < snooze.moment; });
    due.snoozes.assign(back, journal.snoozes.end());
    journal.snoozes.erase(back, journal.snoozes.end());
    std::stable_sort(due.snoozes.begin(), due.snoozes.end(),
                     [](const Snooze& a, const Snooze& b) { return a.moment < b.moment; });
    // Nothing is found on a first run, or after the clock was put back past lastRun.
    if (journal.lastRun && *journal.lastRun < *current)
        due.alarms = FindAlarmsBetween(scan, *journal.lastRun, *current);
    journal.lastRun = current;
    return due;
}

}  // namespace dz
