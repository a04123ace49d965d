#pragma once

#include "alarm/alarm_moment.h"

#include <string>

namespace dz {

class AlarmScanStore;
class Clock;
class CodePage;
class SettingsBackend;
class Ui;
class WakeUpService;
struct AlarmJournal;
struct Settings;

// What scheduling an alarm reaches: the settings that keep the next alarm,
// the journal of the last run and the snoozes with the store it is kept
// in, the wake-up service, the clock, message boxes and the code page of
// titles.
struct AlarmServices {
    Settings& settings;
    AlarmJournal& journal;
    SettingsBackend& settingsBackend;
    WakeUpService& wakeUps;
    const Clock& clock;
    Ui& ui;
    const CodePage& codePage;
};

// Keeps the earliest alarm still to come, its moment and text, in the
// settings, notes the run in the journal, and registers one wake-up, in
// place of the earlier, at the earlier of that alarm and the first snooze
// to come back. Without a program path the user is asked to set one and
// nothing changes.
void ScheduleNextAlarm(AlarmScanStore& scan, const AlarmServices& services);

// Removes the program's wake-ups.
void ClearWakeUps(const Settings& settings, WakeUpService& wakeUps);

// Asks the service to start the program at the moment.
bool RegisterWakeUp(const Settings& settings, WakeUpService& wakeUps, const AlarmMoment& moment);

// Brings the notice of `text` back `minutes` from now, beside whatever
// else is to ring, and schedules afresh.
void SnoozeAlarm(AlarmScanStore& scan, int minutes, const std::u16string& text, const AlarmServices& services);

}  // namespace dz
