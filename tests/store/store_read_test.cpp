/*
 * Tests reading records through the store. SeekFrom sets a key; SeekKey moves to the first record
 * not below it and returns how many leading key fields match there (date, timed flag, start time,
 * serial). ReadNext then walks forward in key order, and ReadExact decodes a record only when all
 * four fields match. Other tests cover an unreachable file, which prompts with Retry and Cancel,
 * and a damaged record, which closes the store. Before each test, the fixture opens five items
 * spread over days 1 and 3.
 */
#include "store/store_bench.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

namespace dz {
namespace {

using record_test::AllValues;
using namespace store_test;
using testing::ElementsAre;
using testing::IsEmpty;

class StoreRead : public testing::Test {
protected:
    void SetUp() override { bench.OpenSchedule(ScheduleOf(items)); }

    StoreBench bench;
    // Day 1 has an untimed record, two at 9:00 and one at 13:00; day 2 has
    // none; day 3 has one.
    const std::vector<ItemRecord> items{
        Item(kDay1, "untimed", 0, 0, 7),        Item(kDay1, "nine a", 1, kNine, 2),
        Item(kDay1, "nine b", 1, kNine, 5),     Item(kDay1, "thirteen", 1, 13 * 64, 3),
        Item(kDay3, "day three", 1, 8 * 64, 1),
    };
};

struct SeekCase {
    const char* why;
    RecordKey key;
    int result;
    bool atEnd;
    const char* next;  // title ReadNext then gives; null at the end
};

TEST_F(StoreRead, SeekKeyCountsTheMatchingKeyFieldsOfTheRecordItStopsAt)
{
    // For example, {kDay1, 1, 10*64, 0} stops at "thirteen" (start 13*64): date and timed flag
    // match but the start differs, so the result is 2.
    const SeekCase cases[] = {
        {"the untimed record comes first; only its serial is greater", {kDay1, 0, 0, 0}, 3, false, "untimed"},
        {"a timed first record already differs in being timed", {kDay3, 0, 0, 0}, 1, false, "day three"},
        {"an exact key", {kDay1, 1, kNine, 5}, 4, false, "nine b"},
        {"date, timed and start time match", {kDay1, 1, kNine, 3}, 3, false, "nine b"},
        {"date and timed match", {kDay1, 1, 10 * 64, 0}, 2, false, "thirteen"},
        {"past the day's last record", {kDay1, 1, 14 * 64, 0}, 1, false, "day three"},
        {"a day without records", {kDay2, 0, 0, 0}, 0, false, "day three"},
        {"before the first day", {kDay1 - 1, 0, 0, 0}, 0, false, "untimed"},
        {"past the last record of the last day", {kDay3, 1, 9 * 64, 0}, 1, true, nullptr},
        {"beyond the last day", {kDay3 + 1, 0, 0, 0}, 0, true, nullptr},
    };
    for (const SeekCase& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case seeks again, so the position left by the previous case does not matter.
        bench.SeekFrom(c.key);
        EXPECT_EQ(bench.main.SeekKey(), c.result);
        EXPECT_EQ(bench.main.AtEnd(), c.atEnd);
        const bool read = bench.main.ReadNext();
        EXPECT_EQ(read, c.next != nullptr);
        if (read) {
            EXPECT_STREQ(bench.item.Title, c.next);
        }
    }
    EXPECT_THAT(bench.ui.boxes, IsEmpty());
}

TEST_F(StoreRead, ReadNextWalksEveryRecordInKeyOrderUntilTheEnd)
{
    EXPECT_THAT(bench.AllTitles(), ElementsAre("untimed", "nine a", "nine b", "thirteen", "day three"));
    EXPECT_TRUE(bench.main.AtEnd());
    EXPECT_FALSE(bench.main.ReadNext());
}

TEST_F(StoreRead, ReadExactDecodesOnlyARecordWithTheWholeKey)
{
    // items[2] is "nine b".
    bench.SeekFrom(KeyOf(items[2]));
    ASSERT_TRUE(bench.main.ReadExact());
    EXPECT_EQ(AllValues(bench.item), AllValues(items[2]));

    // This key stops at "nine b", whose serial is 5 and not 4, so ReadExact fails and must leave
    // bench.item untouched.
    bench.item = Item(kDay1, "untouched", 1, kNine, 4);
    EXPECT_FALSE(bench.main.ReadExact());
    EXPECT_STREQ(bench.item.Title, "untouched");
}

TEST_F(StoreRead, AnUnreachableFileAsksForItAgainAndCancelClosesTheStore)
{
    // The file never becomes reachable.
    bench.files.unreachableChecks = std::numeric_limits<int>::max();
    bench.ui.Script({MessageAnswer::Retry, MessageAnswer::Cancel});
    bench.SeekFrom({kDay1, 0, 0, 0});

    EXPECT_EQ(bench.main.SeekKey(), 0);

    EXPECT_THAT(BoxTexts(bench.ui), ElementsAre(u"ファイルが準備されていません! | Open Error",
                                                u"ファイルが準備されていません! | Open Error"));
    EXPECT_EQ(bench.ui.boxes[0].buttons, MessageButtons::RetryCancel);
    // Two boxes and ten sleeps of 200 ms mean five checks before each prompt.
    EXPECT_EQ(bench.files.sleeps, std::vector<int>(10, 200));
    EXPECT_FALSE(bench.main.IsOpen());
    EXPECT_FALSE(bench.main.ReadNext());
}

TEST_F(StoreRead, AFileThatComesBackAfterRetryIsReadOn)
{
    // The first five checks fail and bring one prompt; after Retry, checks six and seven fail and
    // the eighth succeeds, so only one box appears.
    bench.files.unreachableChecks = 7;
    bench.ui.Script({MessageAnswer::Retry});
    bench.SeekFrom({kDay1, 0, 0, 0});

    EXPECT_EQ(bench.main.SeekKey(), 3);

    EXPECT_EQ(bench.ui.boxes.size(), 1u);
    EXPECT_TRUE(bench.main.ReadNext());
    EXPECT_STREQ(bench.item.Title, "untimed");
}

TEST_F(StoreRead, ARecordRunningPastTheRecordAreaIsAReadErrorThatClosesTheStore)
{
    Bytes file = ScheduleOf(items);
    // Reads the record area's start from the header and overwrites its first two bytes, so the
    // first record claims to run past the end of the area.
    const std::uint32_t dataOffset = store_test::Number32At(file, kDataOffsetAt);
    PutLittleEndian(std::span(file).subspan(dataOffset, 2), 0xFFF0);
    bench.OpenSchedule(file);

    bench.SeekFrom({kDay1, 0, 0, 0});
    // The read error makes SeekKey return 0 and closes the store.
    EXPECT_EQ(bench.main.SeekKey(), 0);

    EXPECT_THAT(BoxTexts(bench.ui), ElementsAre(u"Cash File Can't Read | File Read"));
    EXPECT_FALSE(bench.main.IsOpen());
}

}  // namespace
}  // namespace dz
