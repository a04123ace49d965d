/*
 * Drives AlarmShell inside the main-window fixture, with recording fakes for wake-ups, sound,
 * processes and desktop notifications, and a scripted notice shower in place of the notice dialog.
 * Each test sets the fake clock and writes or opens a schedule. It then schedules, plays a wake-up
 * by moving the clock to the registered moment and calling ShowAlarm, or restarts the shell on the
 * same settings and backend. The checks cover the single wake-up left after every way an alarm
 * ends, program alarms, and missed alarms shown at the next start. They also cover the warning on
 * close when wake-ups do not outlive the program.
 */
#include "app/alarm_shell.h"
#include "alarm/alarm_bench.h"
#include "app/shell_fixture.h"
#include "dialogs/alarm/alarm_notice_dialog.h"
#include "fakes/fake_sound.h"
#include "fakes/recording_processes.h"
#include "program/command_ids.h"
#include "seams/desktop_notifications.h"

#include <deque>
#include <optional>

namespace dz {
namespace {

using namespace alarm_test;

// One log line per call, the summary and body joined with " | ", and "closed" for each removal, so
// tests can count both.
class RecordingNotifications final : public DesktopNotifications {
public:
    void Notify(const std::u16string& summary, const std::u16string& body) override
    {
        log.push_back(summary + u" | " + body);
    }
    void Close() override { log.push_back(u"closed"); }
    std::vector<std::u16string> log;
};

class AlarmShellTest : public ShellFixture {
protected:
    // The program path is set before the first shell is built, since scheduling without it raises
    // a box instead of registering.
    AlarmShellTest()
    {
        program.settings.ExecuteName = u"/opt/duzarodivaz";
        program.settings.TimeFormat = 1;
        Restart();
    }

    // A fresh start of the program on the same settings.
    void Restart()
    {
        // emplace destroys any previous shell and builds a new one on the same fakes, so
        // registrations, started processes and notifications survive the restart while the shell
        // itself starts over.
        shell_.emplace(program, AlarmSeams{wakeUps, sound, processes, notifications});
        // The shower is set on each new shell, so its notices keep going to `shown` and drawing
        // from `answers`.
        ScriptNotices(*shell_);
    }
    AlarmShell& Alarms() { return *shell_; }

    // Notices are answered from `answers` (OK when it runs out) and kept.
    void ScriptNotices(AlarmShell& shell)
    {
        shell.SetNoticeShower([this](const AlarmNotice& notice, QWidget*) {
            shown.push_back(notice);
            // An empty queue answers OK, so tests that script nothing still see each notice end.
            if (answers.empty()) return AlarmNoticeDialog::kOk;
            const int id = answers.front();
            answers.pop_front();
            return id;
        });
    }

    void WriteSchedule(const std::vector<ItemRecord>& items)
    {
        const std::u16string path = PathOf("plan.adb");
        store_test::WriteFile(path, store_test::ScheduleOf(items));
        // Chosen as in the open dialog, so that the store knows its folder.
        fileDialogs.answers.push_back(path);
        // Opening through the store alone schedules nothing; tests call ScheduleNext themselves
        // when they need a registration.
        ASSERT_TRUE(program.store.OpenStore(std::nullopt, OpenMode::Open));
    }

    // Opens a schedule of the items as 開く does: the next alarm is scheduled.
    void OpenSchedule(MainWindow& window, const std::vector<ItemRecord>& items)
    {
        const std::u16string path = PathOf("plan.adb");
        store_test::WriteFile(path, store_test::ScheduleOf(items));
        fileDialogs.answers.push_back(path);
        // Going through the window command is what schedules the next alarm, which is why tests
        // hand the window the shell with SetAlarms first.
        window.OnCommand(cmd::Open);
        ASSERT_TRUE(program.store.IsOpen());
    }

    void SetClock(int hour, int minute) { clock.now = {2001, 11, 28, hour, minute, 0}; }

    // The registered wake-up comes.
    void WakeUp()
    {
        ASSERT_TRUE(wakeUps.registered);
        // The clock is set to exactly the registered moment, so what is due at that minute is what
        // shows.
        clock.now = *wakeUps.registered;
        Alarms().ShowAlarm(nullptr);
    }

    std::string Registered() const { return wakeUps.registered ? MomentText(*wakeUps.registered) : "none"; }

    RecordingWakeUpService wakeUps;
    FakeSound sound;
    RecordingProcesses processes;
    RecordingNotifications notifications;
    std::vector<AlarmNotice> shown;
    std::deque<int> answers;

private:
    // Held in an optional so that Restart can destroy and rebuild the shell in place.
    std::optional<AlarmShell> shell_;
};

TEST_F(AlarmShellTest, OpeningScheduleRegistersAndNewOrCloseClears)
{
    auto window = MakeWindow();
    window->SetAlarms(&Alarms());
    OpenSchedule(*window, {Alarmed(kToday, 10, 0, 15, "meet", "room 2")});
    ASSERT_TRUE(wakeUps.registered);
    // 10:00 less its 15-minute lead.
    EXPECT_EQ(MomentText(*wakeUps.registered), "2001/11/28 9:45");
    EXPECT_EQ(program.settings.AlarmText, u"meet @room 2");

    // Closing ends the schedule and clears its wake-up.
    window->OnCommand(cmd::Close);
    EXPECT_FALSE(wakeUps.registered);

    OpenSchedule(*window, {Alarmed(kToday, 10, 0, 15, "meet")});
    ASSERT_TRUE(wakeUps.registered);
    fileDialogs.answers.push_back(PathOf("new.adb"));
    // New ends the open schedule too and clears its wake-up.
    window->OnCommand(cmd::New);
    EXPECT_FALSE(wakeUps.registered);
}

// Whatever ends a notice, one wake-up is left, at the earliest moment due.
TEST_F(AlarmShellTest, EveryWayANoticeEndsLeavesOneWakeUpAtTheEarliestMoment)
{
    struct Case {
        const char* name;
        const char* title;    // of the alarm due at 9:45
        int answer;           // the button that ends its notice
        bool programStarts;   // for a program alarm
        std::size_t notices;  // shown
        std::string wakeUp;   // registered afterwards
    };
    constexpr int kSelfClose = 0;  // the real notice, left to close itself
    // With 9:45 rung, the next alarm is 10:30. The 5-minute snooze wakes at 9:50, and the set
    // snooze uses AlarmSuspendTime: 9:45 plus 30 is 10:15. Titles starting with | run a program
    // instead of showing a notice, and even a failed launch leaves 10:30 registered.
    const std::vector<Case> cases{
        {"OK", "meet", AlarmNoticeDialog::kOk, true, 1, "2001/11/28 10:30"},
        {"close box", "meet", AlarmNoticeDialog::kClosedBox, true, 1, "2001/11/28 10:30"},
        {"5-minute snooze", "meet", AlarmNoticeDialog::kSnoozeFive, true, 1, "2001/11/28 9:50"},
        {"set snooze", "meet", AlarmNoticeDialog::kSnoozeSet, true, 1, "2001/11/28 10:15"},
        {"self-close", "meet", kSelfClose, true, 1, "2001/11/28 10:30"},
        {"launched program", "|true", 0, true, 0, "2001/11/28 10:30"},
        {"failed launch", "|no-such-program", 0, false, 0, "2001/11/28 10:30"},
    };
    // AlarmDispTime is kept short for the self-closing case, which ticks the real dialog at most
    // ten times.
    program.settings.AlarmSuspendTime = 30;
    program.settings.AlarmDispTime = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from cleared recordings and ends by closing the store, clearing the
        // backend and restarting, so no answer or registration carries into the next case.
        wakeUps.calls.clear();
        shown.clear();
        notifications.log.clear();
        processes.startSucceeds = c.programStarts;
        // Yes is queued for the question box; because the backend is cleared after each case, the
        // shell asks again every time.
        ui.Script({MessageAnswer::Yes});
        SetClock(9, 40);
        WriteSchedule({Alarmed(kToday, 9, 45, 0, c.title, {}, 1), Alarmed(kToday, 10, 30, 0, "later", {}, 2)});
        Alarms().ScheduleNext();
        ASSERT_EQ(Registered(), "2001/11/28 9:45");
        if (c.answer == kSelfClose) {
            // The real dialog, ticked up to ten times, has to close itself; its result is what the
            // shell then acts on.
            Alarms().SetNoticeShower([this](const AlarmNotice& notice, QWidget*) {
                shown.push_back(notice);
                AlarmNoticeDialog dialog(program.settings, sound, notice, nullptr);
                dialog.show();
                for (int tick = 0; tick < 10 && dialog.isVisible(); ++tick) dialog.Tick();
                EXPECT_FALSE(dialog.isVisible());
                return dialog.result();
            });
        } else {
            answers = {c.answer};
        }

        WakeUp();
        EXPECT_EQ(shown.size(), c.notices);
        // Exactly one registration since the last clear, whatever ended the notice.
        EXPECT_EQ(wakeUps.RegistrationsSinceClear(), 1);
        EXPECT_EQ(Registered(), c.wakeUp);
        // The desktop notification goes with its notice.
        EXPECT_EQ(notifications.log.size(), 2 * c.notices);
        if (c.notices > 0) {
            EXPECT_EQ(notifications.log.back(), u"closed");
        }
        answers.clear();
        program.store.CloseStore();
        backend.values.clear();
        Restart();
    }
    // Both launches are attempted, each argument shown in brackets; the failing one then raises
    // the "Can't Execute" box.
    EXPECT_EQ(processes.started, (std::vector<std::string>{"[true]", "[no-such-program]"}));
    EXPECT_EQ(ui.boxes.back().text, u"Can't Execute no-such-program");
}

// The evening: a snooze taken at 21:30 and a program alarm at 21:32.
TEST_F(AlarmShellTest, AnAlarmInsideASnoozeRingsAndTheSnoozeStillComesBack)
{
    ui.Script({MessageAnswer::Yes});
    // At 21:29 the next alarm is meet at 21:30.
    SetClock(21, 29);
    WriteSchedule({Alarmed(kToday, 21, 30, 0, "meet", {}, 1), Alarmed(kToday, 21, 32, 0, "|touch rang", {}, 2),
                   Alarmed(kToday, 21, 35, 0, "tea", {}, 3)});
    Alarms().ScheduleNext();
    answers = {AlarmNoticeDialog::kSnoozeFive};
    WakeUp();  // 21:30: "meet", snoozed to 21:35
    // The snooze to 21:35 does not hide the 21:32 program alarm: the earlier moment is registered.
    EXPECT_EQ(Registered(), "2001/11/28 21:32");
    WakeUp();  // 21:32: the program runs
    EXPECT_EQ(processes.started, std::vector<std::string>{"[touch] [rang]"});
    EXPECT_EQ(Registered(), "2001/11/28 21:35");
    WakeUp();  // 21:35: the snoozed notice, then the new alarm
    ASSERT_EQ(shown.size(), 3u);
    // shown[0] is the 21:30 notice; at 21:35 the snoozed meet comes before the tea alarm due the
    // same minute.
    EXPECT_EQ(shown[1], (AlarmNotice{u"meet", {}}));
    EXPECT_EQ(shown[2], (AlarmNotice{u"tea", {}}));
    // Nothing is left to come, so no wake-up stays registered.
    EXPECT_EQ(Registered(), "none");
}

// Two identical program alarms two minutes apart: the second still runs.
TEST_F(AlarmShellTest, AfterAProgramAlarmTheNextOneIsScheduled)
{
    ui.Script({MessageAnswer::Yes});
    SetClock(21, 0);
    WriteSchedule({Alarmed(kToday, 21, 32, 0, "|touch rang", {}, 1), Alarmed(kToday, 21, 34, 0, "|touch rang", {}, 2)});
    Alarms().ScheduleNext();
    WakeUp();
    // The second alarm, identical but two minutes later, is still found as the next one.
    EXPECT_EQ(Registered(), "2001/11/28 21:34");
    WakeUp();
    EXPECT_EQ(processes.started, (std::vector<std::string>{"[touch] [rang]", "[touch] [rang]"}));
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(ui.boxes.size(), 1u);  // asked once, remembered
}

TEST_F(AlarmShellTest, AlarmsMissedWhileClosedShowOnceAtTheNextStart)
{
    SetClock(8, 0);
    WriteSchedule({Alarmed(kToday, 8, 30, 0, "first", {}, 1), Alarmed(kToday, 9, 0, 0, "second", {}, 2),
                   Alarmed(kToday, 9, 30, 0, "third", {}, 3), Alarmed(kToday, 11, 0, 0, "coming", {}, 4)});
    Alarms().ScheduleNext();
    // Records the run at 8:00, so alarms between then and the next start count as missed.
    Alarms().RecordRun();  // the program closes at 8:00
    program.store.CloseStore();

    SetClock(10, 0);
    Restart();
    WriteSchedule({Alarmed(kToday, 8, 30, 0, "first", {}, 1), Alarmed(kToday, 9, 0, 0, "second", {}, 2),
                   Alarmed(kToday, 9, 30, 0, "third", {}, 3), Alarmed(kToday, 11, 0, 0, "coming", {}, 4)});
    // The restart is at 10:00, so 8:30, 9:00 and 9:30 passed while closed. One notice shows the
    // latest, third, and lists the earlier two as date, time and title; the 11:00 alarm is
    // registered.
    Alarms().ShowMissed(nullptr);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], (AlarmNotice{u"third", {u"2001/11/28 8:30 first", u"2001/11/28 9:00 second"}}));
    EXPECT_EQ(Registered(), "2001/11/28 11:00");

    // Never again: not in this run, nor after the next start.
    Alarms().ShowMissed(nullptr);
    // Recording the run at 10:00 moves the mark, so a start at 10:30 finds nothing missed.
    Alarms().RecordRun();
    Restart();
    SetClock(10, 30);
    Alarms().ShowMissed(nullptr);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(AlarmShellTest, AWakeUpWithNothingDueShowsTheRegisteredAlarm)
{
    SetClock(9, 0);
    WriteSchedule({Alarmed(kToday, 10, 0, 15, "meet")});
    Alarms().ScheduleNext();
    // At 9:00 nothing is due, yet the wake-up shows the registered alarm's text and leaves 9:45
    // registered.
    Alarms().ShowAlarm(nullptr);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, u"meet");
    EXPECT_EQ(Registered(), "2001/11/28 9:45");
}

TEST_F(AlarmShellTest, ClosingWithoutAWakeUpServiceSaysSoOnceAndOffersTheTray)
{
    struct Case {
        const char* name;
        bool endsWithProgram;
        bool tray;
        std::optional<MessageAnswer> answer;  // nothing: no box
        bool keep;
    };
    // When the registration outlives the program, closing loses nothing and no box is raised.
    // Otherwise a tray offers Yes/No to keep running, and without a tray an OK box only informs
    // and the program closes.
    const std::vector<Case> cases{
        {"the wake-up outlives the program", false, true, std::nullopt, false},
        {"kept in the tray", true, true, MessageAnswer::Yes, true},
        {"closed all the same", true, true, MessageAnswer::No, false},
        {"no tray to keep it in", true, false, MessageAnswer::Ok, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The backend is cleared so that the answer remembered from the previous case does not
        // apply.
        backend.values.clear();
        ui.boxes.clear();
        wakeUps.endsWithProgram = c.endsWithProgram;
        wakeUps.registered = LocalTime{2001, 11, 28, 10, 0, 0};
        if (c.answer) ui.Script({*c.answer});
        EXPECT_EQ(Alarms().KeepRunningOnClose(c.tray), c.keep);
        ASSERT_EQ(ui.boxes.size(), c.answer ? 1u : 0u);
        if (c.answer) {
            // Only the first 18 characters, the sentence given here, are compared, so the rest of
            // the message may differ.
            EXPECT_EQ(ui.boxes[0].text.substr(0, 18), u"閉じている間はアラームが鳴りません。");
            EXPECT_EQ(ui.boxes[0].buttons, c.tray ? MessageButtons::YesNo : MessageButtons::Ok);
        }
        // Said once: the answer stands from then on.
        EXPECT_EQ(Alarms().KeepRunningOnClose(c.tray), c.keep);
        EXPECT_EQ(ui.boxes.size(), c.answer ? 1u : 0u);
    }
    // Nothing registered: closing loses nothing, nothing is said.
    backend.values.clear();
    ui.boxes.clear();
    wakeUps.registered.reset();
    EXPECT_FALSE(Alarms().KeepRunningOnClose(true));
    EXPECT_TRUE(ui.boxes.empty());
}

}  // namespace
}  // namespace dz
