#include "app/alarm_shell.h"

#include "alarm/alarm_program.h"
#include "calendar/date_text.h"
#include "calendar/time_text.h"
#include "dialogs/alarm/alarm_notice_dialog.h"
#include "platform/desktop_notifications.h"
#include "program/program.h"

namespace dz {

namespace {

constexpr int kShortSnoozeMinutes = 5;

}  // namespace

AlarmShell::AlarmShell(Program& program, AlarmSeams seams) : program_(program), seams_(seams), scan_(program.store) {}

AlarmServices AlarmShell::Services() const
{
    return {program_.settings, seams_.wakeUps, program_.seams.clock, program_.seams.ui, program_.seams.codePage};
}

void AlarmShell::ScheduleNext() { dz::ScheduleNextAlarm(scan_, Services()); }

void AlarmShell::ClearWakeUps() { dz::ClearWakeUps(program_.settings, seams_.wakeUps); }

bool AlarmShell::StartAlarm()
{
    const std::u16string& text = program_.settings.AlarmText;
    if (text.empty() || text.front() != kProgramMark) return true;
    return LaunchAlarmProgram(text, {seams_.processes, program_.seams.ui, program_.seams.settingsBackend}) ==
           AlarmLaunch::Declined;
}

void AlarmShell::ShowAlarm(QWidget* owner)
{
    if (!StartAlarm()) return;
    const Settings& settings = program_.settings;
    const std::u16string when = FormatDate(static_cast<PackedDate>(settings.AlarmDate)) + u" " +
                                FormatTime(settings.AlarmTime, TimeStyleOf(settings.TimeFormat));
    seams_.notifications.Notify(settings.AlarmText, when);
    AlarmNoticeDialog notice(settings, seams_.sound, owner);
    NoticeClosed(notice.exec());
}

void AlarmShell::NoticeClosed(int id)
{
    if (id == AlarmNoticeDialog::kSnoozeFive)
        SnoozeAlarm(kShortSnoozeMinutes, Services());
    else if (id == AlarmNoticeDialog::kSnoozeSet)
        SnoozeAlarm(program_.settings.AlarmSuspendTime, Services());
    else
        ScheduleNext();
}

}  // namespace dz
