#pragma once

#include "alarm/alarm_journal.h"
#include "alarm/alarm_notice.h"
#include "alarm/alarm_scan_store.h"
#include "alarm/wake_ups.h"

#include <functional>
#include <span>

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

// Shows one alarm notice and gives the id of the button that closed it.
using NoticeShower = std::function<int(const AlarmNotice& notice, QWidget* owner)>;

// The main window's alarms: scheduling the next one after every change,
// showing what is due when a wake-up comes and, at start-up, what was
// missed while the program was closed.
class AlarmShell {
public:
    AlarmShell(Program& program, AlarmSeams seams);

    void ScheduleNext();
    void ClearWakeUps();
    // Where alarms sound; the options sheet tries a sound on it.
    Sound& SoundOutput() const { return seams_.sound; }

    // A wake-up came: the snoozed notices that are back, one after the
    // other, then the alarms since the last run. When nothing is due (the
    // program was started by hand with AppRunAtTime) the registered alarm
    // shows, as it always did.
    void ShowAlarm(QWidget* owner);
    // At start-up: what fell due while the program was closed.
    void ShowMissed(QWidget* owner);
    // At exit: notes the run, so that the next start knows what it missed.
    void RecordRun();

    // The window is being closed. Where no wake-up service outside the
    // program holds the next alarm, the user hears so once, and is offered
    // to keep the program running in the tray (when there is one); the
    // answer is kept. True when the window is to hide instead of closing.
    bool KeepRunningOnClose(bool trayAvailable);

    // Where notices show; the modal alarm notice unless a test says otherwise.
    void SetNoticeShower(NoticeShower shower) { showNotice_ = std::move(shower); }

private:
    AlarmServices Services();
    void ShowDue(QWidget* owner, bool registeredWhenNothingDue);
    // The alarms of the schedule that fell due together: a program alarm
    // that is the latest runs; the others show in one notice.
    void RingAlarms(std::span<const NextAlarm> alarms, QWidget* owner);
    // True when the program of a program alarm ran or failed to; false when
    // the notice is to show instead.
    bool LaunchedProgram(const std::u16string& text);
    // Shows a notice with its desktop notification, then snoozes it or
    // schedules the next alarm after the button that closed it.
    void ShowNotice(const AlarmNotice& notice, const AlarmMoment& moment, QWidget* owner);
    void NoticeClosed(int id, const std::u16string& text);

    Program& program_;
    AlarmSeams seams_;
    AlarmScanStore scan_;
    AlarmJournal journal_;
    NoticeShower showNotice_;
};

}  // namespace dz
