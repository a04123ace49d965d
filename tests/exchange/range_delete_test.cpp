/*
 * Tests deleting the day records of a date range from an open schedule, filtered by two flag
 * choices. Each test stores the same seven sample items through an ItemChangeBench, runs
 * DeleteRange on the bench's context, and compares the remaining records, printed as
 * date-and-title lines, with the expected list. Further tests check that the deletion is one
 * change that undo reverses, that a failed write leaves the schedule bytes unchanged, and that a
 * save in progress makes DeleteRange refuse.
 */
#include "exchange/range_delete.h"
#include "exchange/exchange_bench.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dz {
namespace {

using namespace exchange_test;
using namespace repeat_test;

// Joins lines with a comma and a space, with nothing before the first; an empty list gives an
// empty string.
std::string Joined(const std::vector<std::string>& lines)
{
    std::string joined;
    for (const std::string& line : lines) joined += (joined.empty() ? "" : ", ") + line;
    return joined;
}

// jan on 1/15, feb on 2/10, a three-day item from 2/28, a weekly series
// from 2/20, and secret, ToDo and secret ToDo items on 3/5.
void StoreSamples(ItemChangeBench& bench)
{
    std::vector<ItemRecord> items{
        SeriesItem("jan", Date(2002, 1, 15), 1),
        SeriesItem("feb", Date(2002, 2, 10), 1),
        SeriesItem("camp", Date(2002, 2, 28), 3),
        SeriesItem("weekly", Date(2002, 2, 20), 1, Weekly(1, Date(2002, 3, 10), Wednesday)),
        SeriesItem("secret", Date(2002, 3, 5), 1),
        SeriesItem("todo", Date(2002, 3, 5), 1),
        SeriesItem("secret todo", Date(2002, 3, 5), 1),
    };
    items[4].Secret = 1;
    items[5].ToDo = 1;
    items[6].Secret = 1;
    items[6].ToDo = 1;
    for (ItemRecord& item : items) ASSERT_TRUE(bench.Store(item, BeforeCopy{}, Occurrences::All));
}

TEST(RangeDelete, DeletesTheRecordsOfTheRangeThatPassTheKindsAndKeepsTheRest)
{
    const PackedDate feb1 = Date(2002, 2, 1);
    const PackedDate mar1 = Date(2002, 3, 1);
    const KindChoice all = KindChoice::All;
    const std::string before = "2002/1/15 jan, 2002/2/10 feb, 2002/2/20 weekly, 2002/2/27 weekly, 2002/2/28 camp";
    const std::vector<RangeCase> cases{
        {Range(true, Date(2002, 2, 10), true, Date(2002, 2, 11), all, all),
         "2002/1/15 jan, 2002/2/20 weekly, 2002/2/27 weekly, 2002/2/28 camp, 2002/3/1 camp, 2002/3/2 camp, "
         "2002/3/5 secret, 2002/3/5 todo, 2002/3/5 secret todo, 2002/3/6 weekly"},
        {Range(false, 0, true, mar1, all, all),
         "2002/3/1 camp, 2002/3/2 camp, 2002/3/5 secret, 2002/3/5 todo, 2002/3/5 secret todo, 2002/3/6 weekly"},
        {Range(true, mar1, true, feb1, all, all), "2002/2/10 feb, 2002/2/20 weekly, 2002/2/27 weekly, 2002/2/28 camp"},
        {Range(true, Date(2002, 2, 28), true, mar1, all, all),
         "2002/1/15 jan, 2002/2/10 feb, 2002/2/20 weekly, 2002/2/27 weekly, 2002/3/1 camp, 2002/3/2 camp, "
         "2002/3/5 secret, 2002/3/5 todo, 2002/3/5 secret todo, 2002/3/6 weekly"},
        {Range(true, mar1, false, 0, KindChoice::On, KindChoice::On),
         before + ", 2002/3/1 camp, 2002/3/2 camp, 2002/3/5 secret, 2002/3/5 todo, 2002/3/6 weekly"},
        {Range(true, mar1, false, 0, KindChoice::Off, all), before + ", 2002/3/5 secret, 2002/3/5 secret todo"},
        {Range(true, mar1, false, 0, all, KindChoice::Off), before + ", 2002/3/5 todo, 2002/3/5 secret todo"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const RangeCase& c = cases[i];
        // Odd cases hold the schedule in memory and even ones in a file, so each filter runs in
        // both holdings.
        ItemChangeBench bench{{i % 2 ? Holding::Memory : Holding::File, Thread::Foreground}};
        bench.OpenSchedule(store_test::ScheduleOf({}, 3));
        StoreSamples(bench);
        ASSERT_TRUE(DeleteRange(bench.context, c.filter));
        EXPECT_EQ(Joined(bench.Lines()), c.expected) << "case " << i;
        EXPECT_TRUE(bench.boxes.boxes.empty());
    }
}

TEST(RangeDelete, IsOneChangeThatTakingBackUndoes)
{
    ItemChangeBench bench{{Holding::Memory, Thread::Foreground}};
    bench.OpenSchedule(store_test::ScheduleOf({}, 3));
    StoreSamples(bench);
    const store_test::Bytes before = bench.Schedule();
    // An open-ended range from 2/1 removes every record from February on, leaving only jan.
    ASSERT_TRUE(DeleteRange(bench.context, Range(true, Date(2002, 2, 1), false, 0)));
    EXPECT_EQ(Joined(bench.Lines()), "2002/1/15 jan");

    // SwapWithPrevious restores the schedule exactly as stored before the deletion, which shows
    // DeleteRange made a single change.
    ASSERT_TRUE(bench.store.SwapWithPrevious());
    EXPECT_EQ(bench.Schedule(), before);
}

TEST(RangeDelete, AFailurePartWayLeavesTheScheduleAsItWas)
{
    ItemChangeBench bench{{Holding::Memory, Thread::Foreground}};
    bench.OpenSchedule(store_test::ScheduleOf({}, 3));
    StoreSamples(bench);
    const store_test::Bytes before = bench.Schedule();
    // Creation of the first scratch file is made to fail, so the deletion stops after it has
    // begun. The schedule bytes must still match, and a message box must report the failure.
    bench.FailCreation(store_test::FirstScratchPath(bench.Paths()), 3);
    EXPECT_FALSE(DeleteRange(bench.context, Range(true, Date(2002, 2, 1), false, 0)));
    EXPECT_EQ(bench.Schedule(), before);
    EXPECT_FALSE(bench.boxes.boxes.empty());
}

TEST(RangeDelete, WaitsWhileAnotherChangeRuns)
{
    ItemChangeBench bench{{Holding::Memory, Thread::Foreground}};
    bench.OpenSchedule(store_test::ScheduleOf({store_test::Item(Date(2002, 1, 5), "kept")}, 3));
    // While a save is marked in progress, DeleteRange returns false, and even a range with no
    // start or end deletes nothing.
    bench.runner.SaveInProgress = true;
    EXPECT_FALSE(DeleteRange(bench.context, Range(true, 0, false, 0)));
    bench.runner.SaveInProgress = false;
    EXPECT_EQ(Joined(bench.Lines()), "2002/1/5 kept");
}

}  // namespace
}  // namespace dz
