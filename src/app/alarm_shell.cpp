/*
 * Connects the alarm logic to the main window. The journal is loaded once at construction and
 * saved after each change. ShowDue takes the due snoozes and alarms, reschedules, then shows each
 * notice. Each notice ends in NoticeClosed, which snoozes it or reschedules again. Program alarms
 * may run their command instead of showing, and KeepRunningOnClose asks its question only once,
 * keeping the answer as its own settings value.
 */
#include "app/alarm_shell.h"

#include "alarm/alarm_program.h"
#include "alarm/alarm_text.h"
#include "alarm/due_alarms.h"
#include "alarm/own_value.h"
#include "calendar/date_text.h"
#include "calendar/time_text.h"
#include "dialogs/alarm/alarm_notice_dialog.h"
#include "seams/desktop_notifications.h"
#include "seams/ui.h"
#include "seams/wake_up_service.h"
#include "views/program.h"

namespace dz {

namespace {

constexpr int kShortSnoozeMinutes = 5;

// The user's answer to going on in the tray: "1" keep running, "0" close.
constexpr std::string_view kKeepRunningName = "KeepRunningInTray";
constexpr std::u16string_view kSilentWhenClosed = u"閉じている間はアラームが鳴りません。";
constexpr std::u16string_view kOfferTray = u"\r\nタスクトレイに入れて動かし続けますか?";
constexpr std::u16string_view kAlarmCaption = u"予定のｱﾗｰﾑ";

bool IsProgramAlarm(const std::u16string& text) { return !text.empty() && text.front() == kProgramMark; }

}  // namespace

AlarmShell::AlarmShell(Program& program, AlarmSeams seams)
    : program_(program),
      seams_(seams),
      scan_(program.store),
      journal_(AlarmJournal::Load(program.seams.settingsBackend)),
      showNotice_([this](const AlarmNotice& notice, QWidget* owner) {
          AlarmNoticeDialog dialog(program_.settings, seams_.sound, notice, owner);
          return dialog.exec();
      })
{}

AlarmServices AlarmShell::Services()
{
    return {program_.settings,    journal_,          program_.seams.settingsBackend, seams_.wakeUps,
            program_.seams.clock, program_.seams.ui, program_.seams.codePage};
}

void AlarmShell::ScheduleNext() { dz::ScheduleNextAlarm(scan_, Services()); }

void AlarmShell::ClearWakeUps() { dz::ClearWakeUps(program_.settings, seams_.wakeUps); }

void AlarmShell::ShowAlarm(QWidget* owner) { ShowDue(owner, true); }

void AlarmShell::ShowMissed(QWidget* owner) { ShowDue(owner, false); }

void AlarmShell::RecordRun()
{
    journal_.RecordRun(ReadToday(program_.seams.clock));
    journal_.Save(program_.seams.settingsBackend);
}

void AlarmShell::ShowDue(QWidget* owner, bool registeredWhenNothingDue)
{
    const DueAlarms due = TakeDueAlarms(scan_, journal_, ReadToday(program_.seams.clock));
    // The journal is saved before any notice opens, since each notice waits for the user.
    journal_.Save(program_.seams.settingsBackend);
    // What is shown now has passed: the wake-up moves on to what comes next
    // while the notices are open.
    ScheduleNext();
    // Only ShowAlarm gets here with nothing due. It then shows the alarm kept in the settings, or
    // runs that alarm's program.
    if (due.Empty() && registeredWhenNothingDue) {
        const Settings& settings = program_.settings;
        if (LaunchedProgram(settings.AlarmText)) return;
        ShowNotice({settings.AlarmText, {}},
                   {static_cast<PackedDate>(settings.AlarmDate), static_cast<PackedTime>(settings.AlarmTime)}, owner);
        return;
    }
    for (const Snooze& snooze : due.snoozes) ShowNotice({snooze.text, {}}, snooze.moment, owner);
    RingAlarms(due.alarms, owner);
}

void AlarmShell::RingAlarms(std::span<const NextAlarm> alarms, QWidget* owner)
{
    if (alarms.empty()) return;
    // Only the last alarm of the span may run a program. When it does, it leaves the shared
    // notice, and when it was the only one, nothing shows.
    if (LaunchedProgram(AlarmTextOf(alarms.back().item, program_.seams.codePage)))
        alarms = alarms.first(alarms.size() - 1);
    if (alarms.empty()) return;
    ShowNotice(NoticeOf(alarms, program_.seams.codePage, TimeStyleOf(program_.settings.TimeFormat)),
               alarms.back().moment, owner);
}

bool AlarmShell::LaunchedProgram(const std::u16string& text)
{
    // A declined launch returns false so the notice shows. A launch that ran or failed reschedules
    // and counts as handled.
    if (!IsProgramAlarm(text)) return false;
    if (LaunchAlarmProgram(text, {seams_.processes, program_.seams.ui, program_.seams.settingsBackend}) ==
        AlarmLaunch::Declined)
        return false;
    ScheduleNext();
    return true;
}

void AlarmShell::ShowNotice(const AlarmNotice& notice, const AlarmMoment& moment, QWidget* owner)
{
    // The desktop notification carries the text with the formatted date and time, and is closed
    // once the modal notice returns.
    seams_.notifications.Notify(notice.text, FormatDate(moment.date) + u" " +
                                                 FormatTime(moment.time, TimeStyleOf(program_.settings.TimeFormat)));
    const int id = showNotice_(notice, owner);
    seams_.notifications.Close();
    NoticeClosed(id, notice.text);
}

void AlarmShell::NoticeClosed(int id, const std::u16string& text)
{
    // Both snooze buttons add a snooze and reschedule, the one after five minutes and the other
    // after the user's set length; any other button only reschedules.
    if (id == AlarmNoticeDialog::kSnoozeFive)
        SnoozeAlarm(scan_, kShortSnoozeMinutes, text, Services());
    else if (id == AlarmNoticeDialog::kSnoozeSet)
        SnoozeAlarm(scan_, program_.settings.AlarmSuspendTime, text, Services());
    else
        ScheduleNext();
}

bool AlarmShell::KeepRunningOnClose(bool trayAvailable)
{
    // Only a service whose wake-ups end with the program needs the question; otherwise the window
    // just closes.
    if (!seams_.wakeUps.EndsWithProgram()) return false;
    SettingsBackend& backend = program_.seams.settingsBackend;
    // A stored answer is followed without asking, but it can keep the program running only while a
    // tray is available.
    if (const std::optional<std::u16string> answer = ReadOwnValue(backend, kKeepRunningName))
        return trayAvailable && *answer == u"1";
    Ui& ui = program_.seams.ui;
    bool keep = false;
    if (trayAvailable)
        keep = ui.MessageBox(std::u16string(kSilentWhenClosed) + std::u16string(kOfferTray), kAlarmCaption,
                             MessageButtons::YesNo, MessageIcon::Question) == MessageAnswer::Yes;
    else
        ui.MessageBox(kSilentWhenClosed, kAlarmCaption, MessageButtons::Ok);
    // Without a tray, 0 is stored, so the message shows only once either way.
    WriteOwnValue(backend, kKeepRunningName, keep ? u"1" : u"0");
    return keep;
}

}  // namespace dz
