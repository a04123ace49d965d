#pragma once

#include "alarm/alarm_scan_store.h"
#include "alarm/wake_ups.h"

class QWidget;

namespace dz {

class DesktopNotifications;
class Processes;
class Program;
class Sound;
class WakeUpService;

// The outside world of the alarms.
struct AlarmSeams {
    WakeUpService& wakeUps;
    Sound& sound;
    Processes& processes;
    DesktopNotifications& notifications;
};

// The main window's alarms: scheduling the next one after every change,
// and what happens when one is due.
class AlarmShell {
public:
    AlarmShell(Program& program, AlarmSeams seams);

    void ScheduleNext();
    void ClearWakeUps();
    // Where alarms sound; the options sheet tries a sound on it.
    Sound& SoundOutput() const { return seams_.sound; }

    // The registered alarm is due: runs its program or shows the notice.
    void ShowAlarm(QWidget* owner);

    // The first half of ShowAlarm: runs the program of a program alarm;
    // true when the notice is to show instead.
    bool StartAlarm();
    // The second half: after the notice closed with the button of `id`, a
    // snooze brings it back; anything else schedules the next alarm.
    void NoticeClosed(int id);

private:
    AlarmServices Services() const;

    Program& program_;
    AlarmSeams seams_;
    AlarmScanStore scan_;
};

}  // namespace dz
