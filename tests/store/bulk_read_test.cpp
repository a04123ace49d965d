#include "fakes/memory_file.h"
#include "store/item_schema.h"
#include "store/read_ahead.h"
#include "store/record_shape.h"
#include "store/store_bench.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <numeric>

namespace dz {
namespace {

using record_test::AllValues;
using record_test::FullItem;
using record_test::SetMemo;
using namespace store_test;

using Values = decltype(AllValues(ItemRecord{}));

// What a reading of every record gives: the records in file order, and
// whether it stopped at a damaged record rather than at the terminator.
struct Reading {
    std::vector<Values> records;
    bool damaged = false;

    friend bool operator==(const Reading&, const Reading&) = default;
};

// The record area walked the plain way, one record at a time straight from
// the file's bytes: its length, then its body, until the terminator.
Reading RecordByRecord(const Bytes& file, const CodePage& codePage)
{
    const std::uint32_t dataOffset = Number32At(file, kDataOffsetAt);
    const std::uint32_t terminator = Number32At(file, kIndexOffsetAt) - dataOffset - kTerminatorSize;
    Reading reading;
    for (std::size_t position = 0;;) {
        const auto length = static_cast<std::size_t>(
            GetLittleEndian(std::span(file).subspan(dataOffset + position, kRecordLengthSize)));
        if (length == 0) return reading;
        const std::size_t bodyStart = position + kRecordLengthSize;
        ItemRecord item;
        if (bodyStart + length > terminator ||
            !DecodeRecord(kItemSchema, std::span(file).subspan(dataOffset + bodyStart, length), item, codePage)) {
            reading.damaged = true;
            return reading;
        }
        reading.records.push_back(AllValues(item));
        position = bodyStart + length;
    }
}

// Every record through the store, from the first key on.
Reading ThroughTheStore(StoreBench& bench)
{
    Reading reading;
    bench.SeekFrom({});
    bench.main.SeekKey();
    while (bench.main.ReadNext()) reading.records.push_back(AllValues(bench.item));
    reading.damaged = !bench.main.IsOpen();
    return reading;
}

// `count` records over a few days, their titles and memos of many lengths,
// so that records of every size straddle the ends of the blocks read.
std::vector<ItemRecord> ManyRecords(int count)
{
    std::vector<ItemRecord> items;
    for (int i = 0; i < count; ++i) {
        ItemRecord item = Item(static_cast<std::uint16_t>(kDay1 + i / 40), std::string(1 + i % 60, 'a' + i % 26),
                               static_cast<std::uint8_t>(i % 3 != 0), static_cast<std::uint16_t>(i % 40 * 16),
                               static_cast<std::uint32_t>(i + 1));
        SetMemo(item.Memo, std::string(static_cast<std::size_t>(i * 37 % 700), 'm') + (i % 5 == 0 ? "<col#003>" : ""));
        item.ItemColor = i % 5 == 0 ? 3 : 0;  // as the tag says
        items.push_back(item);
    }
    return items;
}

// The file with its last record's length raised past the terminator: far
// past the file's end, or `overTerminator` over the terminator's two bytes,
// so that the record ends where the record area ends.
Bytes WithDamagedTail(Bytes file, bool overTerminator = false)
{
    const std::uint32_t dataOffset = Number32At(file, kDataOffsetAt);
    const std::uint32_t terminator = Number32At(file, kIndexOffsetAt) - dataOffset - kTerminatorSize;
    std::size_t last = 0;
    for (std::size_t position = 0; position < terminator;) {
        last = position;
        position += kRecordLengthSize + GetLittleEndian(std::span(file).subspan(dataOffset + position, 2));
    }
    const std::size_t length = overTerminator ? terminator - last - kRecordLengthSize + kTerminatorSize : 0xFFF0;
    PutLittleEndian(std::span(file).subspan(dataOffset + last, 2), length);
    return file;
}

struct ScheduleCase {
    const char* why;
    std::function<Bytes()> file;
    bool damaged;
};

TEST(BulkRead, ReadingInBlocksGivesWhatReadingRecordByRecordGives)
{
    std::vector<ItemRecord> withFullItems = ManyRecords(120);
    withFullItems.push_back(FullItem());  // a record larger than the first block
    withFullItems.push_back(FullItem());
    withFullItems.back().Serial = 2;
    const ScheduleCase cases[] = {
        {"an empty schedule", [] { return ScheduleOf({}); }, false},
        {"one record", [] { return ScheduleOf({Item(kDay1, "one")}); }, false},
        {"records across many block ends", [] { return ScheduleOf(ManyRecords(3000)); }, false},
        {"records larger than a block", [&] { return ScheduleOf(withFullItems); }, false},
        {"a damaged tail", [] { return WithDamagedTail(ScheduleOf(ManyRecords(3000))); }, true},
        {"one damaged record", [] { return WithDamagedTail(ScheduleOf({Item(kDay1, "one")})); }, true},
    };
    for (const ScheduleCase& c : cases) {
        SCOPED_TRACE(c.why);
        StoreBench bench;
        const Bytes file = c.file();
        bench.OpenSchedule(file);
        const Reading expected = RecordByRecord(file, bench.codePage);
        EXPECT_EQ(expected.damaged, c.damaged);
        EXPECT_TRUE(ThroughTheStore(bench) == expected);
        EXPECT_EQ(bench.ui.boxes.size(), c.damaged ? 1U : 0U);
    }
}

TEST(BulkRead, SeeksBackAndForthFindEveryRecordWhileBlocksAreKept)
{
    StoreBench bench;
    std::vector<ItemRecord> items = ManyRecords(2000);
    bench.OpenSchedule(ScheduleOf(items));
    std::ranges::sort(items, {}, [](const ItemRecord& item) { return KeyOf(item); });
    // From the last record to the first and then every seventh onward, so
    // that each seek lands before, inside or after the bytes read last.
    std::vector<std::size_t> order(items.size());
    std::iota(order.rbegin(), order.rend(), std::size_t{0});
    for (std::size_t i = 0; i < items.size(); ++i) order.push_back(i * 7 % items.size());
    for (const std::size_t i : order) {
        bench.SeekFrom(KeyOf(items[i]));
        ASSERT_TRUE(bench.main.ReadExact()) << i;
        ASSERT_EQ(AllValues(bench.item), AllValues(items[i])) << i;
    }
    EXPECT_THAT(bench.ui.boxes, testing::IsEmpty());
}

TEST(BulkRead, AWalkThroughEveryRecordReadsTheFileInAFewLargeBlocks)
{
    StoreBench bench;
    constexpr int kRecords = 3000;
    const Bytes file = ScheduleOf(ManyRecords(kRecords));
    bench.OpenSchedule(file);
    const int before = bench.files.reads;
    EXPECT_EQ(ThroughTheStore(bench).records.size(), static_cast<std::size_t>(kRecords));
    // Two reads a record were made before; the blocks double from 4 KiB to
    // the largest, which reads the rest.
    const int growing = std::bit_width(ReadAhead::kLargestBlock / ReadAhead::kFirstBlock);
    const auto largest = static_cast<int>(file.size() / ReadAhead::kLargestBlock) + 1;
    EXPECT_GT(kRecords, 10 * (growing + largest));
    EXPECT_LE(bench.files.reads - before, growing + largest);
}

TEST(BulkRead, ACommittedChangeIsReadFromTheNewFileNotFromBytesKeptOfTheOld)
{
    StoreBench bench;
    bench.OpenSchedule(ScheduleOf(ManyRecords(50)));
    ThroughTheStore(bench);
    ASSERT_TRUE(bench.working.PrepareWorkingCopy(true));
    ItemRecord added = Item(kDay1, "added", 0, 0, 999);
    ASSERT_TRUE(bench.Insert(added));
    ASSERT_TRUE(bench.working.CommitWorkingCopy());
    bench.SeekFrom(KeyOf(added));
    ASSERT_TRUE(bench.main.ReadExact());
    EXPECT_STREQ(bench.item.Title, "added");
    EXPECT_EQ(ThroughTheStore(bench), RecordByRecord(bench.Schedule(), bench.codePage));
}

// Every record from the first on that `wanted` lets through, up to the
// records of `stopKeyDate`.
Reading WantedThroughTheStore(StoreBench& bench, const StoredRecordFilter& wanted, std::uint32_t stopKeyDate)
{
    Reading reading;
    bench.SeekFrom({});
    bench.main.SeekKey();
    while (bench.main.ReadNextWanted(wanted, stopKeyDate)) reading.records.push_back(AllValues(bench.item));
    reading.damaged = !bench.main.IsOpen();
    return reading;
}

// A filtered walk passes over the records it turns down where they lie in
// the bytes read ahead; it must keep what the plain reading keeps, stop
// where it stops, and meet a damaged record as the plain reading does. The
// filter on a flag makes its test inside the walk, any other filter
// through a call: both are held against the plain reading.
TEST(BulkRead, AFilteredWalkKeepsWhatThePlainReadingKeeps)
{
    std::vector<ItemRecord> items = ManyRecords(3000);
    for (std::size_t i = 0; i < items.size(); i += 7) items[i].ToDo = 1;
    const Bytes sound = ScheduleOf(items);
    const Bytes damaged = WithDamagedTail(sound);
    const Bytes overTerminator = WithDamagedTail(sound, true);
    const auto toDoByCall = [](std::span<const std::uint8_t> body) { return FlagMayBeSet(body, FieldSlot::ToDo); };
    const std::uint32_t middle = kDay1 + 40;
    struct Case {
        const char* why;
        const Bytes& file;
        std::uint32_t stop;
    };
    const Case cases[] = {
        {"to the end", sound, kPastEveryKeyDate},
        {"to a date in the middle", sound, middle},
        {"into a damaged tail", damaged, kPastEveryKeyDate},
        {"into a last record that reaches over the terminator", overTerminator, kPastEveryKeyDate},
    };
    for (const Case& c : cases) {
        for (const StoredRecordFilter& filter :
             {StoredRecordFilter::Flagged(FieldSlot::ToDo), StoredRecordFilter(toDoByCall)}) {
            SCOPED_TRACE(c.why);
            StoreBench bench;
            bench.OpenSchedule(c.file);
            Reading expected = RecordByRecord(c.file, bench.codePage);
            std::erase_if(expected.records, [&c](const Values& values) {
                constexpr std::size_t kToDo = 14;
                constexpr std::size_t kKeyDate = 17;
                return std::get<kToDo>(values) == 0 || std::get<kKeyDate>(values) >= c.stop;
            });
            if (c.stop != kPastEveryKeyDate) expected.damaged = false;
            const Reading walked = WantedThroughTheStore(bench, filter, c.stop);
            EXPECT_EQ(walked.records.size(), expected.records.size());
            EXPECT_TRUE(walked == expected);
        }
    }
}

struct AheadCase {
    const char* why;
    std::uint64_t offset;
    std::size_t count;
    bool there;
};

TEST(ReadAhead, BytesAskedForAreThereUnlessTheFileLacksThemThemselves)
{
    // The file ends at 10 000 although the reader may read ahead to 20 000,
    // as in a file whose tail is missing.
    Bytes bytes(10'000);
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{0});
    MemoryFile file(bytes);
    const AheadCase cases[] = {
        {"the first bytes", 0, 2, true},          {"inside what was read", 100, 500, true},
        {"walking on", 4'096, 2'000, true},       {"a block that would pass the file's end", 9'000, 500, true},
        {"the very last bytes", 9'998, 2, true},  {"a jump back", 10, 10, true},
        {"bytes past the end", 9'990, 20, false}, {"beyond the file", 12'000, 2, false},
    };
    ReadAhead ahead;
    for (const AheadCase& c : cases) {
        SCOPED_TRACE(c.why);
        const auto read = ahead.Bytes(file, c.offset, c.count, 20'000);
        ASSERT_EQ(read.has_value(), c.there);
        if (c.there) {
            EXPECT_TRUE(std::ranges::equal(*read, std::span(bytes).subspan(c.offset, c.count)));
        }
    }
}

}  // namespace
}  // namespace dz
