#pragma once

#include "alarm/alarm_moment.h"

#include <optional>
#include <string>
#include <vector>

namespace dz {

class SettingsBackend;
struct Today;

// A snoozed notice and the minute it comes back.
struct Snooze {
    AlarmMoment moment;
    std::u16string text;

    friend bool operator==(const Snooze&, const Snooze&) = default;
};

// What the alarms remember from one run to the next, beside the settings
// table: the minute up to which every alarm has had its turn, so that those
// that fell while the program was closed can be shown at the next start,
// and the snoozed notices still to come back.
struct AlarmJournal {
    std::optional<AlarmMoment> lastRun;  // nothing before the first run
    std::vector<Snooze> snoozes;

    // What was stored; a damaged entry is left out.
    static AlarmJournal Load(SettingsBackend& backend);
    bool Save(SettingsBackend& backend) const;

    // The program runs at `now`: every alarm before this minute has had its
    // turn. The current minute stays open, since its alarm may be about to
    // be rung; a last run in the future (the clock was put back) is drawn
    // back to now.
    void RecordRun(const Today& now);

    // The earliest moment a snooze comes back, if any is waiting.
    std::optional<AlarmMoment> EarliestSnooze() const;
};

}  // namespace dz
