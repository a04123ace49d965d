/*
 * Checks how the next alarm becomes a single wake-up registration on the bench. Each scheduling
 * first clears the program path's wake-ups, then registers the earliest upcoming moment and stores
 * its date, time and text in the settings. The tests also cover snooze moments counted from the
 * clock across days, months and years, and the journal that keeps snoozes across program starts.
 * They check how a snooze and a schedule alarm share the one registration. AlarmBench supplies the
 * schedule, clock, settings, journal and recording wake-up service that each call reads and
 * writes.
 */
#include "alarm/alarm_bench.h"
#include "alarm/due_alarms.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

using namespace alarm_test;

TEST(ScheduleNextAlarm, ClearsThenRegistersTheNextAlarmWithItsText)
{
    AlarmBench bench;
    // The 10:00 alarm has a lead of 15 minutes, so its wake-up is 9:45; the 11:00 lunch has no
    // lead.
    bench.OpenSchedule(
        store_test::ScheduleOf({Alarmed(kToday, 10, 0, 15, "meet", "room 2"), Alarmed(kToday, 11, 0, 0, "lunch")}));
    bench.SetClock(kToday, 9, 40);
    bench.Schedule();

    // Two calls: the first carries no moment and clears, the second registers the alarm time less
    // its lead.
    ASSERT_EQ(bench.wakeUps.calls.size(), 2u);
    EXPECT_EQ(bench.wakeUps.calls[0].program, u"/opt/duzarodivaz");
    EXPECT_FALSE(bench.wakeUps.calls[0].moment);
    EXPECT_EQ(bench.wakeUps.calls[1].program, u"/opt/duzarodivaz");
    ASSERT_TRUE(bench.wakeUps.registered);
    EXPECT_EQ(MomentText(*bench.wakeUps.registered), "2001/11/28 9:45");
    EXPECT_EQ(bench.settings.AlarmDate, kToday);
    EXPECT_EQ(bench.settings.AlarmTime, MakePackedTime(9, 45));
    // Title and location are joined with " @" into the stored text.
    EXPECT_EQ(bench.settings.AlarmText, u"meet @room 2");
    EXPECT_TRUE(bench.ui.boxes.empty());

    // Once the first has rung the next one takes its place; no location, no " @".
    bench.SetClock(kToday, 9, 45);
    // At 9:45 the meet alarm is no longer to come, so the 11:00 lunch takes the registration.
    bench.Schedule();
    EXPECT_EQ(MomentText(*bench.wakeUps.registered), "2001/11/28 11:00");
    EXPECT_EQ(bench.settings.AlarmText, u"lunch");
}

TEST(ScheduleNextAlarm, WithNothingToComeClearsAndKeepsTheLastAlarm)
{
    AlarmBench bench;
    bench.OpenSchedule(store_test::ScheduleOf({Alarmed(kToday, 8, 0, 0, "gone")}));
    // An earlier alarm and a registration are planted, so the test can see that a schedule with
    // nothing to come removes the registration but leaves the stored alarm untouched.
    bench.settings.AlarmDate = kYesterday;
    bench.settings.AlarmTime = MakePackedTime(7, 0);
    bench.settings.AlarmText = u"earlier";
    bench.wakeUps.registered = LocalTime{2001, 11, 28, 8, 0, 0};
    bench.Schedule();

    EXPECT_FALSE(bench.wakeUps.registered);
    // Only the clearing call; no registration follows it.
    ASSERT_EQ(bench.wakeUps.calls.size(), 1u);
    EXPECT_EQ(bench.settings.AlarmDate, kYesterday);
    EXPECT_EQ(bench.settings.AlarmTime, MakePackedTime(7, 0));
    EXPECT_EQ(bench.settings.AlarmText, u"earlier");
}

TEST(ScheduleNextAlarm, WithoutAProgramPathAsksForOneAndRegistersNothing)
{
    AlarmBench bench;
    bench.OpenSchedule(store_test::ScheduleOf({Alarmed(kToday, 10, 0, 15, "meet")}));
    // Without a program path nothing can be registered, so Schedule makes no wake-up call at all,
    // not even a clear, and raises one OK box instead.
    bench.settings.ExecuteName.clear();
    bench.Schedule();

    EXPECT_TRUE(bench.wakeUps.calls.empty());
    ASSERT_EQ(bench.ui.boxes.size(), 1u);
    EXPECT_EQ(bench.ui.boxes[0].text, u"プログラムの起動パスを設定してください。");
    EXPECT_EQ(bench.ui.boxes[0].caption, u"初期設定");
    EXPECT_EQ(bench.ui.boxes[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(bench.settings.AlarmText, u"");
}

TEST(ClearWakeUps, RemovesTheRegistrationOfTheProgramPath)
{
    AlarmBench bench;
    // Registers directly, without a schedule: tomorrow at 0:03.
    ASSERT_TRUE(RegisterWakeUp(bench.settings, bench.wakeUps, {kTomorrow, MakePackedTime(0, 3)}));
    EXPECT_EQ(MomentText(*bench.wakeUps.registered), "2001/11/29 0:03");
    ClearWakeUps(bench.settings, bench.wakeUps);
    EXPECT_FALSE(bench.wakeUps.registered);
    EXPECT_EQ(bench.wakeUps.calls.back().program, u"/opt/duzarodivaz");
}

TEST(SnoozeMoment, CountsFromNowAcrossMidnightAndTheYear)
{
    struct Case {
        PackedDate today;
        int hour;
        int minute;
        int snooze;
        std::string expected;
    };
    // Traced: 23:58 plus 5 is 0:03 the next day; 23:55 plus 5 lands exactly on midnight, 0:00;
    // 2001/12/31 23:58 rolls into 2002/1/1; 2004 is a leap year, so 2004/2/28 23:30 plus 45 is
    // 2004/2/29 0:15 rather than March 1.
    const std::vector<Case> cases{
        {kToday, 23, 58, 5, "2001/11/29 0:03"},
        {kToday, 9, 0, 90, "2001/11/28 10:30"},
        {kToday, 23, 58, 90, "2001/11/29 1:28"},
        {kToday, 23, 55, 5, "2001/11/29 0:00"},
        {MakePackedDate(2001, 12, 31), 23, 58, 5, "2002/1/1 0:03"},
        {MakePackedDate(2004, 2, 28), 23, 30, 45, "2004/2/29 0:15"},
    };
    for (const Case& c : cases) {
        const Today now{YearOf(c.today), MonthOf(c.today), DayOf(c.today), c.hour, c.minute};
        const std::optional<AlarmMoment> moment = SnoozeMoment(now, c.snooze);
        ASSERT_TRUE(moment);
        EXPECT_EQ(MomentText(moment->date, moment->time), c.expected);
    }
}

TEST(SnoozeAlarm, RegistersTheSnoozeMomentAndKeepsItsText)
{
    struct Case {
        int hour;
        int minute;
        int snooze;
        std::string expected;
    };
    // A fresh bench per case, so the journal and the wake-up service start empty each time.
    for (const Case& c : {Case{23, 58, 5, "2001/11/29 0:03"}, Case{9, 0, 90, "2001/11/28 10:30"}}) {
        AlarmBench bench;
        bench.SetClock(kToday, c.hour, c.minute);
        SnoozeAlarm(bench.scan, c.snooze, u"meet", bench.Services());
        ASSERT_TRUE(bench.wakeUps.registered);
        EXPECT_EQ(MomentText(*bench.wakeUps.registered), c.expected);
        // One registration since the last clear: the snooze replaces what was registered rather
        // than adding to it.
        EXPECT_EQ(bench.wakeUps.RegistrationsSinceClear(), 1);
        ASSERT_EQ(bench.journal.snoozes.size(), 1u);
        EXPECT_EQ(MomentText(bench.journal.snoozes[0].moment.date, bench.journal.snoozes[0].moment.time), c.expected);
        EXPECT_EQ(bench.journal.snoozes[0].text, u"meet");
        // Kept at once, for a program that a wake-up starts afresh.
        EXPECT_EQ(AlarmJournal::Load(bench.backend).snoozes, bench.journal.snoozes);
    }
}

// An alarm that falls inside a snooze used to lose its wake-up to the
// snooze's; the one registration is now the earlier of the two, and each
// wake-up finds what is due then.
TEST(SnoozeAlarm, KeepsTheWakeUpAtTheEarlierOfTheSnoozeAndTheNextAlarm)
{
    struct Case {
        const char* name;
        int alarmMinute;               // of the item at 21:xx, lead 0
        std::vector<std::string> due;  // at each wake-up in turn: its minute and what is due
    };
    // The snooze is taken at 21:30 for 5 minutes, so it falls due at 21:35; the cases put the
    // schedule alarm before, after and on that minute.
    const std::vector<Case> cases{
        {"alarm inside the snooze", 32, {"21:32 alarm |touch rang", "21:35 snooze meet"}},
        {"alarm after the snooze", 40, {"21:35 snooze meet", "21:40 alarm |touch rang"}},
        {"alarm at the snooze's minute", 35, {"21:35 snooze meet alarm |touch rang"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AlarmBench bench;
        bench.OpenSchedule(store_test::ScheduleOf({Alarmed(kToday, 21, c.alarmMinute, 0, "|touch rang")}));
        bench.SetClock(kToday, 21, 30);
        SnoozeAlarm(bench.scan, 5, u"meet", bench.Services());
        std::vector<std::string> seen;
        // Plays out the wake-ups: each moves the clock to the registered moment, takes what is due
        // then, records it and reschedules; the cap of five stops a scheduling loop from running
        // forever.
        while (bench.wakeUps.registered && seen.size() < 5) {
            EXPECT_EQ(bench.wakeUps.RegistrationsSinceClear(), 1);
            const LocalTime wakeUp = *bench.wakeUps.registered;
            bench.clock.now = wakeUp;
            const DueAlarms due = TakeDueAlarms(bench.scan, bench.journal, ReadToday(bench.clock));
            std::string line = Utf16ToUtf8(FormatTime24(MakePackedTime(wakeUp.hour, wakeUp.minute)));
            for (const Snooze& snooze : due.snoozes) line += " snooze " + Utf16ToUtf8(snooze.text);
            for (const NextAlarm& alarm : due.alarms) line += " alarm " + std::string(alarm.item.Title);
            seen.push_back(line);
            // Scheduling after the due alarms are taken means the next registration counts only
            // what is still to come.
            bench.Schedule();
        }
        EXPECT_EQ(seen, c.due);
    }
}

TEST(AlarmMomentOf, RefusesDamagedDatesAndTheEndsOfTheCalendar)
{
    // Refused: month 13, February 30, and a raw packed value that is not a valid date.
    EXPECT_FALSE(AlarmMomentOf(MakePackedDate(2001, 13, 1), MakePackedTime(9, 0), 0));
    EXPECT_FALSE(AlarmMomentOf(MakePackedDate(2001, 2, 30), MakePackedTime(9, 0), 0));
    EXPECT_FALSE(AlarmMomentOf(PackedDate{1 * 32 + 1}, MakePackedTime(9, 0), 0));
    // 0:10 less a lead of 40 minutes is 1950/12/31 23:30, before the start of the calendar.
    EXPECT_FALSE(AlarmMomentOf(MakePackedDate(1951, 1, 1), MakePackedTime(0, 10), 40));
    // 24:10 on the last day carries into 2078/1/1 0:10, past the end of the calendar.
    EXPECT_FALSE(AlarmMomentOf(MakePackedDate(2077, 12, 31), MakePackedTime(24, 10), 0));
    // Hours past 24 carry into the date: 49:00 on 11/28 is two days and one hour on, 11/30 1:00.
    EXPECT_EQ(AlarmMomentOf(kToday, MakePackedTime(49, 0), 0),
              (AlarmMoment{MakePackedDate(2001, 11, 30), MakePackedTime(1, 0)}));
}

}  // namespace
}  // namespace dz
