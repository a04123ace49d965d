#include "alarm/next_alarm.h"
#include "alarm/alarm_bench.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

using namespace alarm_test;

struct ScanCase {
    const char* name;
    std::vector<ItemRecord> items;
    PackedDate today;
    int hour;
    int minute;
    std::string expected;  // "Y/M/D H:MM title", or empty for none
};

std::string Found(const std::vector<ItemRecord>& items, PackedDate today, int hour, int minute)
{
    AlarmBench bench;
    bench.OpenSchedule(store_test::ScheduleOf(items));
    bench.SetClock(today, hour, minute);
    const std::optional<NextAlarm> next = FindNextAlarm(bench.scan, bench.clock);
    if (!next) return "";
    return MomentText(next->moment.date, next->moment.time) + " " + next->item.Title;
}

TEST(FindNextAlarm, TakesTheEarliestMomentStillToCome)
{
    ItemRecord silent = Alarmed(kToday, 9, 30, 0, "silent");
    silent.AlarmEnabled = 0;
    // clang-format off
    const std::vector<ScanCase> cases{
        {"lead before the start", {Alarmed(kToday, 10, 0, 15, "meet")}, kToday, 9, 40, "2001/11/28 9:45 meet"},
        {"lead across midnight, still to come", {Alarmed(kTomorrow, 0, 10, 40, "late")}, kToday, 9, 0,
         "2001/11/28 23:30 late"},
        {"lead across midnight, passed: the scan goes on",
         {Alarmed(kToday, 0, 10, 40, "passed"), Alarmed(kToday, 11, 0, 0, "next")}, kToday, 9, 0,
         "2001/11/28 11:00 next"},
        {"after yesterday's midnight", {Alarmed(kYesterday, 25, 30, 0, "night")}, kToday, 1, 0,
         "2001/11/28 1:30 night"},
        {"after yesterday's midnight, passed", {Alarmed(kYesterday, 25, 30, 0, "night")}, kToday, 1, 30, ""},
        {"the current minute has passed",
         {Alarmed(kToday, 9, 0, 0, "now"), Alarmed(kToday, 9, 1, 0, "soon")}, kToday, 9, 0,
         "2001/11/28 9:01 soon"},
        {"a larger lead later in key order rings first",
         {Alarmed(kToday, 10, 0, 5, "A"), Alarmed(kToday, 10, 30, 60, "B")}, kToday, 9, 0, "2001/11/28 9:30 B"},
        {"the longest lead on the next day rings first",
         {Alarmed(kToday, 23, 59, 0, "today"), Alarmed(kTomorrow, 0, 30, 255, "tomorrow")}, kToday, 9, 0,
         "2001/11/28 20:15 tomorrow"},
        {"a damaged date does not end the scan",
         {Alarmed(MakePackedDate(2001, 11, 30), 23, 59, 0, "first"), Alarmed(MakePackedDate(2001, 11, 31), 9, 0, 0, "bad"),
          Alarmed(MakePackedDate(2001, 12, 1), 0, 30, 255, "early")},
         MakePackedDate(2001, 11, 30), 9, 0, "2001/11/30 20:15 early"},
        {"equal moments: the first in key order",
         {Alarmed(kToday, 10, 0, 30, "first"), Alarmed(kToday, 10, 15, 45, "second")}, kToday, 9, 0,
         "2001/11/28 9:30 first"},
        {"alarm off is skipped", {silent, Alarmed(kToday, 10, 0, 0, "on")}, kToday, 9, 0, "2001/11/28 10:00 on"},
        {"an untimed item rings at its stored start", {store_test::Item(kToday, "untimed", 0, 0)}, kToday, 9, 0,
         ""},
        {"only passed alarms", {Alarmed(kToday, 8, 0, 0, "gone")}, kToday, 9, 0, ""},
        {"an empty schedule", {}, kToday, 9, 0, ""},
        {"days ahead", {Alarmed(MakePackedDate(2002, 3, 1), 0, 5, 10, "march")}, kToday, 9, 0,
         "2002/2/28 23:55 march"},
    };
    // clang-format on
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Found(c.items, c.today, c.hour, c.minute), c.expected);
    }
}

TEST(FindNextAlarm, FindsNothingWithoutASchedule)
{
    AlarmBench bench;
    EXPECT_FALSE(FindNextAlarm(bench.scan, bench.clock));
    EXPECT_TRUE(bench.ui.boxes.empty());
}

TEST(FindNextAlarm, LeavesTheMainStoreWhereItWas)
{
    AlarmBench bench;
    bench.OpenSchedule(store_test::ScheduleOf({Alarmed(kToday, 10, 0, 0, "one"), Alarmed(kToday, 11, 0, 0, "two")}));
    bench.SeekFrom({});
    bench.main.SeekKey();
    ASSERT_TRUE(bench.main.ReadNext());
    ASSERT_TRUE(FindNextAlarm(bench.scan, bench.clock));
    EXPECT_STREQ(bench.item.Title, "one");
    ASSERT_TRUE(bench.main.ReadNext());
    EXPECT_STREQ(bench.item.Title, "two");
}

TEST(FindNextAlarm, EndsWithNothingWhenARecordIsDamaged)
{
    AlarmBench bench;
    store_test::Bytes file = store_test::ScheduleOf({Alarmed(kToday, 10, 0, 0, "one")});
    // Cut the record area inside the record: its length runs past the end.
    const std::uint32_t dataOffset = store_test::Number32At(file, kDataOffsetAt);
    file[dataOffset] = 0xF0;
    bench.OpenSchedule(file);
    EXPECT_FALSE(FindNextAlarm(bench.scan, bench.clock));
    EXPECT_FALSE(bench.ui.boxes.empty());
}

}  // namespace
}  // namespace dz
