/*
 * Checks what a committed change writes. Inserts and deletes on a three-record schedule are
 * compared byte for byte against a schedule built from scratch by ScheduleOf. The in-memory index
 * is checked for which dates keep an entry and how far later offsets move. Each StoreChanges test
 * runs twice, with the working copy in memory and as a file. A separate test shows both modes
 * write the same bytes for one mixed change. Other tests cover the generation counter, its
 * wrap-around, and swapping the schedule with its previous version.
 */
#include "store/store_bench.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace dz {
namespace {

using namespace store_test;
using testing::ElementsAre;
using testing::IsEmpty;

std::uint32_t StoredSize(const ItemRecord& item)
{
    // The space a record takes in the area: its length field plus its encoded body, as ScheduleOf
    // lays records out.
    return static_cast<std::uint32_t>(kRecordLengthSize + EncodeRecord(item).size());
}

// Every test runs once with the working copy in memory and once as a file.
class StoreChanges : public testing::TestWithParam<bool> {
protected:
    // Runs after the members below are built, so before already holds the three-record schedule.
    void SetUp() override { bench.OpenSchedule(before); }

    bool MemoryMode() const { return GetParam(); }
    void Prepare() { ASSERT_TRUE(bench.working.PrepareWorkingCopy(MemoryMode())); }
    void Commit() { ASSERT_TRUE(bench.working.CommitWorkingCopy()); }

    void CommitInsert(const ItemRecord& record)
    {
        Prepare();
        ASSERT_TRUE(bench.Insert(record));
        Commit();
    }

    StoreBench bench;
    const ItemRecord untimed = Item(kDay1, "a");
    const ItemRecord nine = Item(kDay1, "b", 1, kNine);
    const ItemRecord dayThree = Item(kDay3, "c", 1, 8 * 64);
    // untimed and nine share kDay1, so the starting index has two entries: kDay1 and kDay3.
    const Bytes before = ScheduleOf({untimed, nine, dayThree});
    // dayThree starts after both kDay1 records, which is also where a kDay2 record lands.
    const std::uint32_t dayThreeOffset = StoredSize(untimed) + StoredSize(nine);
};

TEST_P(StoreChanges, ARecordOnANewDateGetsAnIndexEntryAndLaterDatesMoveUp)
{
    const ItemRecord added = Item(kDay2, "new", 1, 10 * 64, 2);

    CommitInsert(added);

    // Generation 2 because one commit follows the generation 1 that ScheduleOf writes by default.
    EXPECT_EQ(bench.Schedule(), ScheduleOf({untimed, nine, dayThree, added}, 2));
    EXPECT_THAT(*bench.main.WholeIndex(), ElementsAre(IndexEntry{kDay1, 0}, IndexEntry{kDay2, dayThreeOffset},
                                                      IndexEntry{kDay3, dayThreeOffset + StoredSize(added)}));
    EXPECT_THAT(bench.AllTitles(), ElementsAre("a", "b", "new", "c"));
    EXPECT_TRUE(bench.main.RecordBuffer().empty());
    EXPECT_THAT(bench.ui.boxes, IsEmpty());
}

TEST_P(StoreChanges, ARecordOnAnExistingDateAddsNoEntryAndLaterDatesMoveUp)
{
    // Same date as untimed, so no entry is added: kDay1 stays at 0 and only kDay3 moves up by the
    // added record's size.
    const ItemRecord added = Item(kDay1, "first", 0, 0, 0);

    CommitInsert(added);

    EXPECT_EQ(bench.Schedule(), ScheduleOf({added, untimed, nine, dayThree}, 2));
    EXPECT_THAT(*bench.main.WholeIndex(),
                ElementsAre(IndexEntry{kDay1, 0}, IndexEntry{kDay3, dayThreeOffset + StoredSize(added)}));
}

TEST_P(StoreChanges, DeletingTheOnlyRecordOfADateRemovesItsEntry)
{
    Prepare();
    ASSERT_TRUE(bench.Delete(KeyOf(dayThree)));
    Commit();

    EXPECT_EQ(bench.Schedule(), ScheduleOf({untimed, nine}, 2));
    EXPECT_THAT(*bench.main.WholeIndex(), ElementsAre(IndexEntry{kDay1, 0}));
}

TEST_P(StoreChanges, DeletingADatesFirstRecordKeepsItsEntryAndMovesLaterDatesDown)
{
    Prepare();
    ASSERT_TRUE(bench.Delete(KeyOf(untimed)));
    Commit();

    EXPECT_EQ(bench.Schedule(), ScheduleOf({nine, dayThree}, 2));
    // nine becomes the first kDay1 record at offset 0, and kDay3 moves down to right after it.
    EXPECT_THAT(*bench.main.WholeIndex(), ElementsAre(IndexEntry{kDay1, 0}, IndexEntry{kDay3, StoredSize(nine)}));
}

TEST_P(StoreChanges, DeletingARecordThatIsNotThereSucceedsWithoutChange)
{
    Prepare();
    // Three misses: a date with no records, a known date with an unknown serial, and a date after
    // the last.
    EXPECT_TRUE(bench.Delete({kDay2, 0, 0, 1}));
    EXPECT_TRUE(bench.Delete({kDay1, 1, kNine, 99}));
    EXPECT_TRUE(bench.Delete({kDay3 + 1, 0, 0, 0}));
    if (!MemoryMode()) {
        EXPECT_EQ(FileBytes(FirstWorkingPath(bench.Paths())), before);
    }
    Commit();

    // Compared with the generation cleared, since the commit may still raise it.
    EXPECT_EQ(WithoutGeneration(bench.Schedule()), WithoutGeneration(before));
    EXPECT_THAT(bench.ui.boxes, IsEmpty());
}

TEST_P(StoreChanges, TheGenerationRisesOncePerCommitInMemoryAndOncePerChangeAsAFile)
{
    Prepare();
    for (const std::uint16_t day : {kDay1, kDay2, kDay3}) ASSERT_TRUE(bench.Insert(Item(day, "x", 1, kNine, 2)));
    // In memory, one commit takes generation 1 to 2. As a file, each of the three inserts rewrites
    // the working file, giving 4, and the commit keeps that value.
    const std::uint32_t expected = MemoryMode() ? 2 : 4;
    if (!MemoryMode()) {
        EXPECT_EQ(GenerationOf(FileBytes(FirstWorkingPath(bench.Paths()))), expected);
    }
    Commit();

    EXPECT_EQ(GenerationOf(bench.Schedule()), expected);
    EXPECT_EQ(bench.main.Generation(), expected);
}

TEST_P(StoreChanges, TheLargestGenerationIsFollowedByOne)
{
    // Replaces the schedule opened in SetUp; after the largest value, the next generation is 1,
    // not 0.
    bench.OpenSchedule(ScheduleOf({untimed}, 0xFFFFFFFF));

    CommitInsert(nine);

    EXPECT_EQ(bench.main.Generation(), 1u);
}

TEST_P(StoreChanges, ACommitKeepsThePreviousVersionAndSwappingTwiceReturnsToTheLaterOne)
{
    CommitInsert(Item(kDay2, "new", 1, kNine, 2));
    const Bytes after = bench.Schedule();
    // The previous version holds the schedule exactly as it was before the commit.
    EXPECT_EQ(bench.Previous(), before);

    ASSERT_TRUE(bench.main.SwapWithPrevious());
    EXPECT_EQ(bench.Schedule(), before);
    EXPECT_EQ(bench.Previous(), after);
    // The store rereads after the swap, so reads follow the swapped file.
    EXPECT_THAT(bench.AllTitles(), ElementsAre("a", "b", "c"));

    ASSERT_TRUE(bench.main.SwapWithPrevious());
    EXPECT_EQ(bench.Schedule(), after);
    EXPECT_EQ(bench.Previous(), before);
    EXPECT_THAT(bench.AllTitles(), ElementsAre("a", "b", "new", "c"));
    EXPECT_THAT(bench.ui.boxes, IsEmpty());
}

// Names each instance by its mode, InMemory or AsAFile.
INSTANTIATE_TEST_SUITE_P(StoreInBothModes, StoreChanges, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "InMemory" : "AsAFile"; });

TEST(StoreUndo, WithoutAPreviousVersionNothingHappensAndNothingIsShown)
{
    StoreBench bench;
    const Bytes schedule = ScheduleOf({Item(kDay1, "a")});
    bench.OpenSchedule(schedule);

    // With no previous version the swap only returns false; it creates no file and shows no box.
    EXPECT_FALSE(bench.main.SwapWithPrevious());

    EXPECT_THAT(bench.ui.boxes, IsEmpty());
    EXPECT_EQ(bench.Schedule(), schedule);
    EXPECT_FALSE(FileExists(bench.Paths().previous));
    EXPECT_THAT(bench.AllTitles(), ElementsAre("a"));
}

TEST(StoreModes, InMemoryAndAsAFileTheSameChangesWriteTheSameBytes)
{
    const std::vector<ItemRecord> start{Item(kDay1, "a"), Item(kDay1, "b", 1, kNine), Item(kDay3, "c", 1, kNine)};
    const ItemRecord inserts[] = {Item(kDay2, "new date"), Item(kDay1, "same date", 1, 10 * 64, 2),
                                  Item(kDay3 + 5, "last"), Item(kDay1 - 5, "first", 1, 0, 3)};
    // Deletes the last start record, a key that is not there, and the first start record, leaving
    // start[1] and all four inserts.
    const RecordKey deletes[] = {KeyOf(start[2]), {kDay2, 0, 0, 77}, KeyOf(start[0])};
    std::vector<Bytes> results;
    for (const bool memoryMode : {true, false}) {
        StoreBench bench;
        bench.OpenSchedule(ScheduleOf(start));
        ASSERT_TRUE(bench.working.PrepareWorkingCopy(memoryMode));
        for (const ItemRecord& record : inserts) ASSERT_TRUE(bench.Insert(record));
        for (const RecordKey& key : deletes) ASSERT_TRUE(bench.Delete(key));
        ASSERT_TRUE(bench.working.CommitWorkingCopy());
        results.push_back(WithoutGeneration(bench.Schedule()));
    }
    EXPECT_EQ(results[0], results[1]);
    // Both modes must match the schedule built from scratch; generations are cleared because the
    // two modes raise them by different amounts.
    EXPECT_EQ(results[0], WithoutGeneration(ScheduleOf({start[1], inserts[0], inserts[1], inserts[2], inserts[3]})));
}

}  // namespace
}  // namespace dz
