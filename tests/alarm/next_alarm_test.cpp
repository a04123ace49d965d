/*
 * Tests FindNextAlarm, which scans the schedule through the scan store for the soonest alarm
 * moment after the clock's current minute; a moment is the start time less the lead. A table of
 * small schedules covers leads across midnight, items keyed on the previous day, passed moments,
 * ties and damaged dates. Further tests check that a scan reads the store once, leaves the main
 * store's position alone, follows a replaced file and stops at a damaged record. The last test
 * compares the scan, which skips silent records and stops early, with FullScan, a plain reading of
 * every record.
 */
#include "alarm/next_alarm.h"
#include "alarm/alarm_bench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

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

// Each call builds a fresh bench, so cases share no store, clock or journal.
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
    // At 9:30 it would ring before the 10:00 item it is listed with, so finding 10:00 shows it was
    // skipped.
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
        // Worked moments: tomorrow 0:10 less 40 minutes is 23:30 today. Tomorrow 0:30 less 255
        // minutes is 20:15 today, before today's 23:59. 2001/12/1 0:30 less 255 is 11/30 20:15,
        // found past the unreadable 11/31. 2002/3/1 0:05 less 10 is 2002/2/28 23:55. At 9:00 an
        // alarm at 9:00 counts as passed.
        EXPECT_EQ(Found(c.items, c.today, c.hour, c.minute), c.expected);
    }
}

TEST(FindNextAlarm, FindsNothingWithoutASchedule)
{
    AlarmBench bench;
    // Without an opened schedule the scan finds nothing and shows no message.
    EXPECT_FALSE(FindNextAlarm(bench.scan, bench.clock));
    EXPECT_TRUE(bench.ui.boxes.empty());
}

TEST(FindNextAlarm, LeavesTheMainStoreWhereItWas)
{
    AlarmBench bench;
    bench.OpenSchedule(store_test::ScheduleOf({Alarmed(kToday, 10, 0, 0, "one"), Alarmed(kToday, 11, 0, 0, "two")}));
    // The main store is placed on the first record and reads it; after the scan, the next read
    // must still give the second record.
    bench.SeekFrom({});
    bench.main.SeekKey();
    ASSERT_TRUE(bench.main.ReadNext());
    ASSERT_TRUE(FindNextAlarm(bench.scan, bench.clock));
    EXPECT_STREQ(bench.item.Title, "one");
    ASSERT_TRUE(bench.main.ReadNext());
    EXPECT_STREQ(bench.item.Title, "two");
}

TEST(FindNextAlarm, SharesTheHeadAndIndexTheMainStoreReadOfItsSchedule)
{
    AlarmBench bench;
    bench.OpenSchedule(store_test::ScheduleOf({Alarmed(kToday, 10, 0, 0, "one"), Alarmed(kTomorrow, 9, 0, 0, "two")}));
    // Counts file reads over one scan: only the record block is read, and the head and index come
    // from what the main store already read.
    const int before = bench.files.reads;
    const std::optional<NextAlarm> next = FindNextAlarm(bench.scan, bench.clock);
    ASSERT_TRUE(next);
    EXPECT_STREQ(next->item.Title, "one");
    // The records, in one block; nothing of the head or the index again.
    EXPECT_EQ(bench.files.reads - before, 1);
}

TEST(FindNextAlarm, ReadsTheScheduleAfreshWhenAnotherFileTookItsName)
{
    AlarmBench bench;
    bench.OpenSchedule(store_test::ScheduleOf({Alarmed(kToday, 10, 0, 0, "old")}));
    const store_test::Bytes replacement =
        store_test::ScheduleOf({Alarmed(kYesterday, 9, 0, 0, "gone"), Alarmed(kToday, 11, 0, 0, "new one")});
    // Another file is renamed over the schedule's name. The scan must read the new file and find
    // "new one", since yesterday's "gone" has passed, without showing a message.
    store_test::WriteFile(bench.PathOf(u"other.adb"), replacement);
    ASSERT_TRUE(bench.files.Rename(OnDisk(bench.PathOf(u"other.adb")), OnDisk(bench.Paths().schedule)));
    const std::optional<NextAlarm> next = FindNextAlarm(bench.scan, bench.clock);
    ASSERT_TRUE(next);
    EXPECT_STREQ(next->item.Title, "new one");
    EXPECT_TRUE(bench.ui.boxes.empty());
}

TEST(FindNextAlarm, EndsWithNothingWhenARecordIsDamaged)
{
    AlarmBench bench;
    store_test::Bytes file = store_test::ScheduleOf({Alarmed(kToday, 10, 0, 0, "one")});
    // Cut the record area inside the record: its length runs past the end.
    const std::uint32_t dataOffset = store_test::Number32At(file, kDataOffsetAt);
    file[dataOffset] = 0xF0;
    bench.OpenSchedule(file);
    // The damaged length ends the scan with no result and a message box.
    EXPECT_FALSE(FindNextAlarm(bench.scan, bench.clock));
    EXPECT_FALSE(bench.ui.boxes.empty());
}

// The answer worked out the long way: every record from yesterday's
// midnight on looked at, none passed over unread and no early stop.
std::string FullScan(std::vector<ItemRecord> items, PackedDate today, int hour, int minute)
{
    // Sorted by key as the store keeps records, so ties break as in the scan: the first in key
    // order wins.
    std::ranges::sort(items, {}, [](const ItemRecord& item) { return KeyOf(item); });
    PackedDate yesterday = today;
    PreviousDay(yesterday);
    // Keys before yesterday at 24:00, today's midnight, are skipped; later keys of yesterday, like
    // 25:30, can still ring today.
    const RecordKey first{yesterday, 1, static_cast<std::uint16_t>(MakePackedTime(24, 0)), 0};
    const Today now{YearOf(today), MonthOf(today), DayOf(today), hour, minute};
    std::optional<NextAlarm> best;
    for (const ItemRecord& item : items) {
        if (KeyOf(item) < first || !item.AlarmEnabled) continue;
        const std::optional<AlarmMoment> moment = AlarmMomentOf(item.KeyDate, item.StartTime, item.LeadTime);
        // The strict less-than keeps the first of equal moments.
        if (moment && StillToCome(*moment, now) && (!best || *moment < best->moment)) {
            best = NextAlarm{*moment, {}};
            record_test::SetText(best->item.Title, item.Title);
        }
    }
    return best ? MomentText(best->moment.date, best->moment.time) + " " + best->item.Title : "";
}

// Three records a day for eight weeks from 2001/11/1, their alarms off but
// for the days and hours given, with `lead` minutes.
std::vector<ItemRecord> MostlySilent(std::vector<std::pair<int, int>> alarmed, int lead)
{
    std::vector<ItemRecord> items;
    PackedDate day = MakePackedDate(2001, 11, 1);
    // 56 days from 2001/11/1 reach 2001/12/26, each with items at 0:30, 9:30 and 14:30.
    for (int d = 0; d < 56; ++d, NextDay(day)) {
        for (const int hour : {0, 9, 14}) {
            ItemRecord item = Alarmed(day, hour, 30, lead, "d" + std::to_string(d) + "h" + std::to_string(hour));
            // Only the listed day and hour pairs keep their alarm; the pair {29, 14} is 2001/11/30
            // 14:30.
            item.AlarmEnabled = std::ranges::count(alarmed, std::pair{d, hour}) > 0;
            items.push_back(item);
        }
    }
    return items;
}

// The scan passes over silent records without decoding them and stops at
// the first date that can ring no earlier than what it has found; it must
// find what the full scan finds.
TEST(FindNextAlarm, PassingOverSilentRecordsFindsWhatAFullScanFinds)
{
    std::vector<ItemRecord> damaged = MostlySilent({{29, 14}, {40, 9}}, 0);
    // Day 0 of December and day 31 of November cannot be read; they sit in the index among good
    // records and must not stop the scan.
    damaged.push_back(Alarmed(MakePackedDate(2001, 12, 0), 9, 0, 0, "bad date"));
    damaged.push_back(Alarmed(MakePackedDate(2001, 11, 31), 8, 0, 0, "bad date too"));
    std::vector<ItemRecord> nextDayFirst = MostlySilent({}, 0);
    nextDayFirst.push_back(Alarmed(MakePackedDate(2001, 12, 10), 23, 50, 0, "late"));
    // 12/11 1:00 less 255 minutes is 12/10 20:45, before 12/10 23:50, so the scan must look past
    // the first date with an alarm before it stops.
    nextDayFirst.push_back(Alarmed(MakePackedDate(2001, 12, 11), 1, 0, 255, "early on the next day"));
    struct Case {
        const char* name;
        std::vector<ItemRecord> items;
        PackedDate today;
        int hour;
    };
    // clang-format off
    const std::vector<Case> cases{
        {"no alarm at all", MostlySilent({}, 0), kToday, 9},
        {"one alarm far ahead", MostlySilent({{50, 14}}, 0), kToday, 9},
        {"one alarm already passed", MostlySilent({{3, 9}}, 0), kToday, 9},
        {"the first of several", MostlySilent({{30, 14}, {31, 0}, {45, 9}}, 0), kToday, 9},
        {"long leads", MostlySilent({{30, 14}, {31, 0}}, 255), kToday, 9},
        {"a record of the next day rings first", nextDayFirst, kToday, 9},
        {"today's next hour", MostlySilent({{27, 9}, {27, 14}}, 0), kToday, 10},
        {"before the data", MostlySilent({{0, 0}, {20, 14}}, 30), MakePackedDate(2001, 10, 1), 0},
        {"after the data", MostlySilent({{55, 14}}, 0), MakePackedDate(2002, 1, 20), 0},
        {"damaged dates in the index", damaged, kToday, 9},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Today, 2001/11/28, is day 27 of the data. At 10:00 the 9:30 alarm has passed and 14:30
        // wins. {3, 9} has passed long before, and 2001/10/1 and 2002/1/20 lie before and after
        // every record.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Found(c.items, c.today, c.hour, 0), FullScan(c.items, c.today, c.hour, 0));
    }
    // Pins the expected moment as text too, so the reference and the scan cannot agree on a wrong
    // answer.
    EXPECT_EQ(Found(nextDayFirst, kToday, 9, 0), "2001/12/10 20:45 early on the next day");
}

}  // namespace
}  // namespace dz
