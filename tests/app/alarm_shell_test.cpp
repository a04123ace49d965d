#include "app/alarm_shell.h"
#include "alarm/alarm_bench.h"
#include "app/shell_fixture.h"
#include "dialogs/alarm/alarm_notice_dialog.h"
#include "fakes/fake_sound.h"
#include "fakes/recording_processes.h"
#include "platform/desktop_notifications.h"
#include "program/command_ids.h"

namespace dz {
namespace {

using namespace alarm_test;

class RecordingNotifications final : public DesktopNotifications {
public:
    void Notify(const std::u16string& summary, const std::u16string& body) override
    {
        shown.push_back(summary + u" | " + body);
    }
    std::vector<std::u16string> shown;
};

class AlarmShellTest : public ShellFixture {
protected:
    AlarmShellTest() { program.settings.ExecuteName = u"/opt/duzarodivaz"; }

    // Opens a schedule of the items through the window's 開く.
    void OpenSchedule(MainWindow& window, const std::vector<ItemRecord>& items)
    {
        const std::u16string path = PathOf("plan.adb");
        store_test::WriteFile(path, store_test::ScheduleOf(items));
        fileDialogs.answers.push_back(path);
        window.OnCommand(cmd::Open);
        ASSERT_TRUE(program.store.IsOpen());
    }

    RecordingWakeUpService wakeUps;
    FakeSound sound;
    RecordingProcesses processes;
    RecordingNotifications notifications;
    AlarmShell alarms{program, {wakeUps, sound, processes, notifications}};
};

TEST_F(AlarmShellTest, OpeningScheduleRegistersAndNewOrCloseClears)
{
    auto window = MakeWindow();
    window->SetAlarms(&alarms);
    OpenSchedule(*window, {Alarmed(kToday, 10, 0, 15, "meet", "room 2")});
    ASSERT_TRUE(wakeUps.registered);
    EXPECT_EQ(MomentText(*wakeUps.registered), "2001/11/28 9:45");
    EXPECT_EQ(program.settings.AlarmText, u"meet @room 2");

    window->OnCommand(cmd::Close);
    EXPECT_FALSE(wakeUps.registered);

    OpenSchedule(*window, {Alarmed(kToday, 10, 0, 15, "meet")});
    ASSERT_TRUE(wakeUps.registered);
    fileDialogs.answers.push_back(PathOf("new.adb"));
    window->OnCommand(cmd::New);
    EXPECT_FALSE(wakeUps.registered);
}

TEST_F(AlarmShellTest, SnoozesRegisterFromNowAndOkSchedulesTheNextAlarm)
{
    auto window = MakeWindow();
    window->SetAlarms(&alarms);
    OpenSchedule(*window, {Alarmed(kToday, 10, 0, 15, "meet"), Alarmed(kTomorrow, 9, 0, 0, "later")});
    program.settings.AlarmSuspendTime = 90;

    clock.now = {2001, 11, 28, 23, 58, 0};
    alarms.NoticeClosed(AlarmNoticeDialog::kSnoozeFive);
    EXPECT_EQ(MomentText(*wakeUps.registered), "2001/11/29 0:03");
    alarms.NoticeClosed(AlarmNoticeDialog::kSnoozeSet);
    EXPECT_EQ(MomentText(*wakeUps.registered), "2001/11/29 1:28");
    EXPECT_EQ(program.settings.AlarmText, u"meet");

    for (const int id : {AlarmNoticeDialog::kOk, AlarmNoticeDialog::kClosedBox}) {
        wakeUps.registered.reset();
        alarms.NoticeClosed(id);
        ASSERT_TRUE(wakeUps.registered);
        EXPECT_EQ(MomentText(*wakeUps.registered), "2001/11/29 9:00");
        EXPECT_EQ(program.settings.AlarmText, u"later");
    }
}

TEST_F(AlarmShellTest, AProgramAlarmRunsItsProgramInsteadOfTheNotice)
{
    program.settings.AlarmText = u"|notify-send Tea @Kitchen";
    ui.Script({MessageAnswer::Yes});
    EXPECT_FALSE(alarms.StartAlarm());
    EXPECT_EQ(processes.started, std::vector<std::string>{"[notify-send] [Tea] [@Kitchen]"});

    // Declined, the notice shows; a failed start shows its message only.
    program.settings.AlarmText = u"|rm -rf /";
    ui.Script({MessageAnswer::No});
    EXPECT_TRUE(alarms.StartAlarm());
    program.settings.AlarmText = u"|/no/such/program";
    processes.startSucceeds = false;
    ui.Script({MessageAnswer::Yes});
    EXPECT_FALSE(alarms.StartAlarm());
    EXPECT_EQ(ui.boxes.back().text, u"Can't Execute /no/such/program");
    EXPECT_EQ(processes.started.size(), 2u);

    program.settings.AlarmText = u"meet";
    EXPECT_TRUE(alarms.StartAlarm());
    program.settings.AlarmText.clear();
    EXPECT_TRUE(alarms.StartAlarm());
}

}  // namespace
}  // namespace dz
