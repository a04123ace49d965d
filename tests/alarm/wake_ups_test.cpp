#include "alarm/alarm_bench.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

using namespace alarm_test;

TEST(ScheduleNextAlarm, ClearsThenRegistersTheNextAlarmWithItsText)
{
    AlarmBench bench;
    bench.OpenSchedule(
        store_test::ScheduleOf({Alarmed(kToday, 10, 0, 15, "meet", "room 2"), Alarmed(kToday, 11, 0, 0, "lunch")}));
    bench.SetClock(kToday, 9, 40);
    bench.Schedule();

    ASSERT_EQ(bench.wakeUps.calls.size(), 2u);
    EXPECT_EQ(bench.wakeUps.calls[0].program, u"/opt/duzarodivaz");
    EXPECT_FALSE(bench.wakeUps.calls[0].moment);
    EXPECT_EQ(bench.wakeUps.calls[1].program, u"/opt/duzarodivaz");
    ASSERT_TRUE(bench.wakeUps.registered);
    EXPECT_EQ(MomentText(*bench.wakeUps.registered), "2001/11/28 9:45");
    EXPECT_EQ(bench.settings.AlarmDate, kToday);
    EXPECT_EQ(bench.settings.AlarmTime, MakePackedTime(9, 45));
    EXPECT_EQ(bench.settings.AlarmText, u"meet @room 2");
    EXPECT_TRUE(bench.ui.boxes.empty());

    // Once the first has rung the next one takes its place; no location, no " @".
    bench.SetClock(kToday, 9, 45);
    bench.Schedule();
    EXPECT_EQ(MomentText(*bench.wakeUps.registered), "2001/11/28 11:00");
    EXPECT_EQ(bench.settings.AlarmText, u"lunch");
}

TEST(ScheduleNextAlarm, WithNothingToComeClearsAndKeepsTheLastAlarm)
{
    AlarmBench bench;
    bench.OpenSchedule(store_test::ScheduleOf({Alarmed(kToday, 8, 0, 0, "gone")}));
    bench.settings.AlarmDate = kYesterday;
    bench.settings.AlarmTime = MakePackedTime(7, 0);
    bench.settings.AlarmText = u"earlier";
    bench.wakeUps.registered = LocalTime{2001, 11, 28, 8, 0, 0};
    bench.Schedule();

    EXPECT_FALSE(bench.wakeUps.registered);
    ASSERT_EQ(bench.wakeUps.calls.size(), 1u);
    EXPECT_EQ(bench.settings.AlarmDate, kYesterday);
    EXPECT_EQ(bench.settings.AlarmTime, MakePackedTime(7, 0));
    EXPECT_EQ(bench.settings.AlarmText, u"earlier");
}

TEST(ScheduleNextAlarm, WithoutAProgramPathAsksForOneAndRegistersNothing)
{
    AlarmBench bench;
    bench.OpenSchedule(store_test::ScheduleOf({Alarmed(kToday, 10, 0, 15, "meet")}));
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

TEST(SnoozeAlarm, RegistersTheSnoozeMomentAndKeepsTheText)
{
    struct Case {
        int hour;
        int minute;
        int snooze;
        std::string expected;
    };
    for (const Case& c : {Case{23, 58, 5, "2001/11/29 0:03"}, Case{9, 0, 90, "2001/11/28 10:30"}}) {
        AlarmBench bench;
        bench.settings.AlarmText = u"meet";
        bench.SetClock(kToday, c.hour, c.minute);
        SnoozeAlarm(c.snooze, {bench.settings, bench.wakeUps, bench.clock, bench.ui, bench.codePage});
        ASSERT_TRUE(bench.wakeUps.registered);
        EXPECT_EQ(MomentText(*bench.wakeUps.registered), c.expected);
        EXPECT_EQ(MomentText(static_cast<PackedDate>(bench.settings.AlarmDate), bench.settings.AlarmTime), c.expected);
        EXPECT_EQ(bench.settings.AlarmText, u"meet");
    }
}

TEST(AlarmMomentOf, RefusesDamagedDatesAndTheEndsOfTheCalendar)
{
    EXPECT_FALSE(AlarmMomentOf(MakePackedDate(2001, 13, 1), MakePackedTime(9, 0), 0));
    EXPECT_FALSE(AlarmMomentOf(MakePackedDate(2001, 2, 30), MakePackedTime(9, 0), 0));
    EXPECT_FALSE(AlarmMomentOf(PackedDate{1 * 32 + 1}, MakePackedTime(9, 0), 0));
    EXPECT_FALSE(AlarmMomentOf(MakePackedDate(1951, 1, 1), MakePackedTime(0, 10), 40));
    EXPECT_FALSE(AlarmMomentOf(MakePackedDate(2077, 12, 31), MakePackedTime(24, 10), 0));
    EXPECT_EQ(AlarmMomentOf(kToday, MakePackedTime(49, 0), 0),
              (AlarmMoment{MakePackedDate(2001, 11, 30), MakePackedTime(1, 0)}));
}

}  // namespace
}  // namespace dz
