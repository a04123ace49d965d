/*
 * Checks that a series stored, split and deleted through the item-change bench reads back through
 * the tool's list command record by record. The test repeats for every change way with a fresh
 * bench. Listed runs list on the bench's schedule file and returns its output, and each step
 * compares the full listing against the expected one.
 */
#include "repeat/item_change_bench.h"
#include "tool/tool_commands.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace dz {
namespace {

using namespace repeat_test;

std::string Listed(const ItemChangeBench& bench)
{
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunToolCommand({"list", OnDisk(bench.Paths().schedule)}, out, err), kToolSuccess) << err.str();
    return out.str();
}

// A series written and changed by the program's own item saves and deletes
// reads back record by record through the companion tool.
TEST(OccurrencesThroughTheTool, ListsEveryRecordOfASeriesAsWrittenAndChanged)
{
    for (const ChangeWay way : EveryChangeWay) {
        SCOPED_TRACE(NameOf(way));
        ItemChangeBench bench{way};
        bench.OpenSchedule(store_test::ScheduleOf(
            {store_test::Item(Date(2001, 11, 30), "neighbour", 1, MakePackedTime(9, 0), 7)}, 41));

        // One run of three days, each listed with serial 41, the number given to ScheduleOf.
        const ItemRecord camp = Timed(SeriesItem("camp", Date(2001, 11, 29), 3, Daily(7, Date(2001, 12, 5))), 8, 30);
        ASSERT_TRUE(bench.Store(camp, BeforeCopy{}, Occurrences::All));
        EXPECT_EQ(Listed(bench),
                  "2001/11/29\t8:30\t41\tcamp\n"
                  "2001/11/30\t8:30\t41\tcamp\n"
                  "2001/11/30\t9:00\t7\tneighbour\n"
                  "2001/12/1\t8:30\t41\tcamp\n");

        // Only the occurrence's middle day changes, to an untimed day of its own.
        const ItemRecord loaded = bench.Selected(Date(2001, 11, 30), "camp");
        ItemRecord rested = SeriesItem("rest", Date(2001, 11, 30), 1);
        rested.Serial = loaded.Serial;
        BeforeCopy before = BeforeCopyOf(loaded);
        before.ItemDate = Date(2001, 11, 30);
        // The generation read before the store is the serial the rest record gets, as the next
        // listing shows.
        const std::string restSerial = std::to_string(bench.store.Generation());
        ASSERT_TRUE(bench.Store(rested, before, Occurrences::ThisRecord));
        EXPECT_EQ(Listed(bench),
                  "2001/11/29\t8:30\t41\tcamp\n"
                  "2001/11/30\tNone\t" +
                      restSerial +
                      "\trest\n"
                      "2001/11/30\t9:00\t7\tneighbour\n"
                      "2001/12/1\t8:30\t41\tcamp\n");

        ItemRecord selected = bench.Selected(Date(2001, 12, 1), "camp");
        // After the series is deleted with every occurrence, only the split-off rest day and the
        // neighbour remain.
        selected.KeyDate = selected.ItemDate;
        ASSERT_TRUE(bench.Delete(selected, Occurrences::All));
        EXPECT_EQ(Listed(bench), "2001/11/30\tNone\t" + restSerial +
                                     "\trest\n"
                                     "2001/11/30\t9:00\t7\tneighbour\n");
    }
}

}  // namespace
}  // namespace dz
