#pragma once

#include "alarm/alarm_moment.h"

namespace dz {

class AlarmScanStore;
class Clock;
class CodePage;
class Ui;
class WakeUpService;
struct Settings;

// What scheduling an alarm reaches: the settings that keep the next alarm,
// the wake-up service, the clock, message boxes and the code page of titles.
struct AlarmServices {
    Settings& settings;
    WakeUpService& wakeUps;
    const Clock& clock;
    Ui& ui;
    const CodePage& codePage;
};

// Registers a wake-up for the earliest alarm still to come, in place of the
// earlier one, and keeps its moment and text in the settings. Without a
// program path the user is asked to set one and nothing changes.
void ScheduleNextAlarm(AlarmScanStore& scan, const AlarmServices& services);

// Removes the program's wake-ups.
void ClearWakeUps(const Settings& settings, WakeUpService& wakeUps);

// Asks the service to start the program at the moment.
bool RegisterWakeUp(const Settings& settings, WakeUpService& wakeUps, const AlarmMoment& moment);

}  // namespace dz
