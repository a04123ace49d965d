/*
 * Tests the alarm journal's stored form and its last-run rule, and FindAlarmsBetween's range and
 * order. It also tests TakeDueAlarms, which returns the alarms due since the last run and the
 * snoozes whose time has come, and NoticeOf, which folds several due alarms into one notice. Most
 * tests open a small schedule in an AlarmBench and compare "date time title" strings built by
 * Titles.
 */
#include "alarm/due_alarms.h"
#include "alarm/alarm_bench.h"
#include "alarm/alarm_notice.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

using namespace alarm_test;

Today TodayAt(PackedDate date, int hour, int minute)
{
    return {YearOf(date), MonthOf(date), DayOf(date), hour, minute};
}

AlarmMoment At(PackedDate date, int hour, int minute) { return {date, MakePackedTime(hour, minute)}; }

std::vector<std::string> Titles(const std::vector<NextAlarm>& alarms)
{
    std::vector<std::string> titles;
    for (const NextAlarm& alarm : alarms)
        titles.push_back(MomentText(alarm.moment.date, alarm.moment.time) + " " + alarm.item.Title);
    return titles;
}

TEST(AlarmJournal, KeepsTheLastRunAndTheSnoozesAndDropsWhatIsDamaged)
{
    FakeSettingsBackend backend;
    AlarmJournal journal;
    journal.lastRun = At(kToday, 9, 44);
    journal.snoozes = {{At(kToday, 9, 50), u"tea\\n @ kitchen\nsecond line"}, {At(kTomorrow, 0, 3), u"late"}};
    ASSERT_TRUE(journal.Save(backend));
    // Stored with dashes and a two-digit hour, unlike the slashes and short hour of MomentText.
    EXPECT_EQ(backend.values.at("AlarmLastRun").text, u"2001-11-28 09:44");
    const AlarmJournal loaded = AlarmJournal::Load(backend);
    EXPECT_EQ(loaded.lastRun, journal.lastRun);
    EXPECT_EQ(loaded.snoozes, journal.snoozes);

    // February 30 cannot be read, so the last run is dropped rather than moved to another day.
    backend.PutString("AlarmLastRun", u"2001-02-30 09:44");
    // Only the last line is whole. An hour of 25, a moment with no text, an escape the format
    // cannot read and a line that is no moment are each dropped alone, and the rest still loads.
    backend.PutString("AlarmSnoozes",
                      u"2001-11-28 25:00 bad hour\n2001-11-28 09:50\n2001-11-28 09:51 bad \\x\n"
                      u"garbage\n2001-11-28 09:52 good");
    const AlarmJournal damaged = AlarmJournal::Load(backend);
    EXPECT_FALSE(damaged.lastRun);
    ASSERT_EQ(damaged.snoozes.size(), 1u);
    EXPECT_EQ(damaged.snoozes[0], (Snooze{At(kToday, 9, 52), u"good"}));

    // A value of the wrong kind counts as no last run.
    backend.PutBinary("AlarmLastRun", {1, 2});
    EXPECT_FALSE(AlarmJournal::Load(backend).lastRun);
}

TEST(AlarmJournal, RecordsTheMinuteBeforeNowAndNeverGoesBackOverAShownMinute)
{
    struct Case {
        const char* name;
        std::optional<AlarmMoment> before;
        std::string expected;
    };
    // RecordRun takes the minute before now unless the journal already holds now. An earlier run
    // and a run later than now, as after the clock was put back, are both replaced by 9:44.
    const std::vector<Case> cases{
        {"first run", std::nullopt, "2001/11/28 9:44"},
        {"earlier run", At(kYesterday, 18, 0), "2001/11/28 9:44"},
        {"this minute was shown", At(kToday, 9, 45), "2001/11/28 9:45"},
        {"clock put back", At(kTomorrow, 8, 0), "2001/11/28 9:44"},
    };
    for (const Case& c : cases) {
        AlarmJournal journal;
        journal.lastRun = c.before;
        journal.RecordRun(TodayAt(kToday, 9, 45));
        ASSERT_TRUE(journal.lastRun) << c.name;
        EXPECT_EQ(MomentText(journal.lastRun->date, journal.lastRun->time), c.expected) << c.name;
    }
    AlarmJournal midnight;
    midnight.RecordRun(TodayAt(kToday, 0, 0));
    // The minute before midnight falls on the previous day.
    EXPECT_EQ(midnight.lastRun, At(kYesterday, 23, 59));
}

TEST(FindAlarmsBetween, TakesTheMomentsAfterTheFirstUpToTheLastInTimeOrder)
{
    AlarmBench bench;
    // Yesterday's 25:30 rings at 1:30 today. 11:00 less a 60-minute lead rings at 10:00.
    // Tomorrow's 0:10 less 40 minutes rings at 23:30 today.
    bench.OpenSchedule(store_test::ScheduleOf({
        Alarmed(kYesterday, 25, 30, 0, "night", {}, 1),  // 1:30 today, keyed yesterday
        Alarmed(kToday, 9, 0, 0, "at the start", {}, 2), Alarmed(kToday, 9, 30, 0, "inside", {}, 3),
        Alarmed(kToday, 11, 0, 60, "early by its lead", {}, 4),  // 10:00
        Alarmed(kToday, 10, 30, 0, "at the end", {}, 5), Alarmed(kToday, 10, 31, 0, "after", {}, 6),
        Alarmed(kTomorrow, 0, 10, 40, "tomorrow's, tonight", {}, 7),  // 23:30 today
    }));
    // The first moment of the range is left out and the last kept, and results come in ringing
    // order, not key order. So 9:00 is inside a range starting at 1:00, 10:30 is kept and 10:31
    // falls outside.
    EXPECT_EQ(
        Titles(FindAlarmsBetween(bench.scan, At(kToday, 1, 0), At(kToday, 10, 30))),
        (std::vector<std::string>{"2001/11/28 1:30 night", "2001/11/28 9:00 at the start", "2001/11/28 9:30 inside",
                                  "2001/11/28 10:00 early by its lead", "2001/11/28 10:30 at the end"}));
    // Starting at 9:00 drops "at the start", and ending at 23:30 takes in tomorrow's item.
    EXPECT_EQ(Titles(FindAlarmsBetween(bench.scan, At(kToday, 9, 0), At(kToday, 23, 30))),
              (std::vector<std::string>{"2001/11/28 9:30 inside", "2001/11/28 10:00 early by its lead",
                                        "2001/11/28 10:30 at the end", "2001/11/28 10:31 after",
                                        "2001/11/28 23:30 tomorrow's, tonight"}));
    // 10:31 is the left-out first moment, and 23:30 lies past the last, so nothing remains.
    EXPECT_TRUE(FindAlarmsBetween(bench.scan, At(kToday, 10, 31), At(kToday, 23, 29)).empty());
}

TEST(TakeDueAlarms, GivesWhatFellSinceTheLastRunOnceAndTheSnoozesThatAreBack)
{
    AlarmBench bench;
    bench.OpenSchedule(store_test::ScheduleOf(
        {Alarmed(kToday, 9, 0, 0, "nine"), Alarmed(kToday, 9, 30, 0, "half past"), Alarmed(kToday, 12, 0, 0, "noon")}));
    // A first run has missed nothing.
    DueAlarms due = TakeDueAlarms(bench.scan, bench.journal, TodayAt(kToday, 10, 0));
    EXPECT_TRUE(due.Empty());
    // The first run stores now itself as the last run, so the next call starts from 10:00.
    EXPECT_EQ(bench.journal.lastRun, At(kToday, 10, 0));

    // Closed at 8:44, started at 10:00: both morning alarms, the noon one not.
    bench.journal.lastRun = At(kToday, 8, 44);
    bench.journal.snoozes = {
        {At(kToday, 11, 0), u"later"}, {At(kToday, 9, 55), u"back"}, {At(kToday, 9, 50), u"first"}};
    due = TakeDueAlarms(bench.scan, bench.journal, TodayAt(kToday, 10, 0));
    // The morning alarms come in time order; noon lies after 10:00 and stays for a later run.
    EXPECT_EQ(Titles(due.alarms), (std::vector<std::string>{"2001/11/28 9:00 nine", "2001/11/28 9:30 half past"}));
    // Snoozes at or before now are handed out in time order, 9:50 before 9:55, and removed from
    // the journal, which keeps only the 11:00 one.
    EXPECT_EQ(due.snoozes, (std::vector<Snooze>{{At(kToday, 9, 50), u"first"}, {At(kToday, 9, 55), u"back"}}));
    EXPECT_EQ(bench.journal.snoozes, (std::vector<Snooze>{{At(kToday, 11, 0), u"later"}}));

    // Never twice: the same minute again, or the next scan, finds nothing.
    EXPECT_TRUE(TakeDueAlarms(bench.scan, bench.journal, TodayAt(kToday, 10, 0)).Empty());
    bench.SetClock(kToday, 10, 0);
    bench.Schedule();
    EXPECT_TRUE(TakeDueAlarms(bench.scan, bench.journal, TodayAt(kToday, 10, 0)).Empty());
    // Once everything up to 10:00 is taken, the next wake-up is the 11:00 snooze, which comes
    // before the noon alarm.
    EXPECT_EQ(MomentText(*bench.wakeUps.registered), "2001/11/28 11:00");
}

TEST(NoticeOf, ShowsTheMostRecentAndListsTheOthersWithTheirTimes)
{
    AlarmBench bench;
    std::vector<NextAlarm> alarms;
    for (int i = 0; i < 13; ++i) {
        ScanRecord item;
        const std::string title = "item " + std::to_string(i);
        std::copy(title.begin(), title.end(), item.Title);
        alarms.push_back({At(kToday, 8, i), item});
    }
    // Thirteen alarms one minute apart from 8:00, titled item 0 to item 12; a single alarm gives
    // its text and no missed list.
    EXPECT_EQ(NoticeOf(std::span(alarms).first(1), bench.codePage, TimeStyle::TwentyFourHour),
              (AlarmNotice{u"item 0", {}}));
    // The newest alarm is shown, and the earlier ones are listed oldest first with their moments.
    EXPECT_EQ(NoticeOf(std::span(alarms).first(3), bench.codePage, TimeStyle::TwentyFourHour),
              (AlarmNotice{u"item 2", {u"2001/11/28 8:00 item 0", u"2001/11/28 8:01 item 1"}}));
    const AlarmNotice many = NoticeOf(alarms, bench.codePage, TimeStyle::TwentyFourHour);
    EXPECT_EQ(many.text, u"item 12");
    ASSERT_EQ(many.missed.size(), 11u);
    // Thirteen alarms give eleven lines: a first line standing for the two oldest, items 0 and 1,
    // then items 2 to 11.
    EXPECT_EQ(many.missed.front(), u"ほか2件");
    EXPECT_EQ(many.missed[1], u"2001/11/28 8:02 item 2");
    EXPECT_EQ(many.missed.back(), u"2001/11/28 8:11 item 11");
}

}  // namespace
}  // namespace dz
