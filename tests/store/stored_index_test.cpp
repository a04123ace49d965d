/*
 * Tests StoredIndex, which looks up date keys in an index kept in a file and reads it page by page
 * (kPageEntries entries each) instead of loading it whole. A lookup must return what
 * FirstEntryNotBelow finds over the whole in-memory index, with a terminator entry past the last
 * key. It must read no more than about log2 of the page count plus one pages. Whole reads the full
 * index once and keeps it, so later lookups read nothing, and TakeWhole hands it out and leaves a
 * count of 0. Open checks the first and last pages, and any other page is checked when it is first
 * read. CountingFile wraps a MemoryFile and counts the bytes requested.
 */
#include "store/stored_index.h"
#include "fakes/memory_file.h"
#include "store/little_endian.h"
#include "store/record_index.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

namespace dz {
namespace {

// Offset of the first entry in the file.
constexpr std::uint64_t kEntriesAt = 10;  // some bytes before the index, as a file has
constexpr std::uint32_t kRecordSize = 20;

// An index of `count` dates, each holding one record of kRecordSize bytes,
// with every third date left out so that lookups between dates matter.
RecordIndex IndexOf(std::uint32_t count)
{
    RecordIndex index;
    // For example, a count of 3 gives keys 100, 103 and 106 at record offsets 0, 20 and 40.
    for (std::uint32_t i = 0; i < count; ++i) index.push_back({100 + 3 * i, i * kRecordSize});
    return index;
}

// The offset just past the last record; a count of 3 gives 60.
std::uint32_t TerminatorOf(std::uint32_t count) { return count * kRecordSize; }

// A file that counts the bytes read from it.
class CountingFile final : public File {
public:
    explicit CountingFile(const RecordIndex& index) : bytes_(Bytes(index)) {}

    bool ReadAt(std::uint64_t offset, void* buffer, std::size_t count) override
    {
        // Counts the requested bytes even when the read fails.
        bytesRead += count;
        return bytes_.ReadAt(offset, buffer, count);
    }
    // Writes are refused; StoredIndex is only ever read here.
    bool Append(const void*, std::size_t) override { return false; }
    bool WriteAt(std::uint64_t, const void*, std::size_t) override { return false; }
    std::int64_t Size() override { return bytes_.Size(); }
    bool Reachable() override { return true; }
    bool Sync() override { return true; }
    AccessTaken TakeAccessOf(const FileStatus&) override { return AccessTaken::Taken; }

    std::size_t bytesRead = 0;

private:
    static std::vector<std::uint8_t> Bytes(const RecordIndex& index)
    {
        // Filler of kIndexCountSize fewer bytes than kEntriesAt, so the encoded index, whose count
        // field comes before its entries, places its first entry at kEntriesAt.
        std::vector<std::uint8_t> bytes(kEntriesAt - kIndexCountSize, 0xEE);
        const std::vector<std::uint8_t> encoded = EncodeIndex(index);
        bytes.insert(bytes.end(), encoded.begin(), encoded.end());
        return bytes;
    }

    MemoryFile bytes_;
};

std::optional<StoredIndex> OpenIndex(CountingFile& file, const RecordIndex& index)
{
    // Open takes the offset of the entries, their count and the terminator offset.
    return StoredIndex::Open(file, kEntriesAt, static_cast<std::uint32_t>(index.size()),
                             TerminatorOf(static_cast<std::uint32_t>(index.size())));
}

IndexEntry Expected(const RecordIndex& index, std::uint32_t key)
{
    const auto found = FirstEntryNotBelow(index, key);
    // A key above every entry expects kPastEveryKeyDate paired with the terminator offset.
    return found == index.end() ? IndexEntry{kPastEveryKeyDate, TerminatorOf(static_cast<std::uint32_t>(index.size()))}
                                : *found;
}

TEST(StoredIndex, LookupsFindWhatTheWholeIndexHoldsAndReadFewPages)
{
    for (const std::uint32_t count : {1u, 511u, 512u, 513u, 1500u, 20'000u}) {
        SCOPED_TRACE(count);
        const RecordIndex index = IndexOf(count);
        const std::uint32_t lastKey = index.back().key;
        // The keys fall below the first date, on it and between dates, in the middle, around the
        // last date, and at 0xFFFF above every date.
        const std::set<std::uint32_t> keys{
            0,           99,      100,         101,   102, 103, 100 + 3 * (count / 2), 100 + 3 * (count / 2) + 1,
            lastKey - 1, lastKey, lastKey + 1, 0xFFFF};
        for (const std::uint32_t key : keys) {
            SCOPED_TRACE(key);
            CountingFile file(index);
            std::optional<StoredIndex> stored = OpenIndex(file, index);
            ASSERT_TRUE(stored);
            // Reset after Open so only the lookup's own reads are counted.
            file.bytesRead = 0;
            EXPECT_EQ(stored->FirstNotBelow(file, key), Expected(index, key));
            const double pages = std::ceil(count / double(StoredIndex::kPageEntries));
            // A binary search over pages plus one page; with a count of 1 there is one page, log2
            // is 0, and at most one page of entries may be read.
            EXPECT_LE(file.bytesRead, (std::ceil(std::log2(pages)) + 1) * StoredIndex::kPageEntries * kIndexEntrySize);
        }
    }
}

TEST(StoredIndex, TheWholeIndexIsReadOnceAndHandedOver)
{
    const RecordIndex index = IndexOf(1500);
    CountingFile file(index);
    std::optional<StoredIndex> stored = OpenIndex(file, index);
    ASSERT_TRUE(stored);
    // The copy is taken before Whole and TakeWhole, so it still has to look keys up in the file.
    StoredIndex copy = *stored;
    ASSERT_NE(stored->Whole(file), nullptr);
    EXPECT_EQ(*stored->Whole(file), index);
    file.bytesRead = 0;
    EXPECT_EQ(stored->FirstNotBelow(file, 200), Expected(index, 200));
    // After Whole, lookups use the index in memory and read nothing.
    EXPECT_EQ(file.bytesRead, 0u);
    EXPECT_EQ(stored->TakeWhole(), index);
    EXPECT_EQ(stored->Count(), 0u);
    // The copy still finds keys after the original has handed its index over.
    EXPECT_EQ(copy.FirstNotBelow(file, 4000), Expected(index, 4000));
}

TEST(StoredIndex, AnIndexInMemoryEndsOnItsTerminator)
{
    // Built from an in-memory index with terminator 77, so lookups never touch the file.
    StoredIndex stored(IndexOf(3), 77);
    CountingFile unused(RecordIndex{});
    // 102 falls between dates and gives the next entry, 103 at offset 20; 107 is past 106, the
    // last key.
    EXPECT_EQ(stored.FirstNotBelow(unused, 102), (IndexEntry{103, kRecordSize}));
    EXPECT_EQ(stored.FirstNotBelow(unused, 107), (IndexEntry{kPastEveryKeyDate, 77}));
    EXPECT_EQ(unused.bytesRead, 0u);
}

TEST(StoredIndex, NoEntriesFitOnlyAnEmptyArea)
{
    CountingFile file(RecordIndex{});
    EXPECT_TRUE(StoredIndex::Open(file, kEntriesAt, 0, 0));
    // With zero entries, only a record area of size 0 is accepted.
    EXPECT_FALSE(StoredIndex::Open(file, kEntriesAt, 0, kRecordSize));
}

// A damaged page is refused when it is read: at the opening for the first
// and last pages, at the first lookup or whole reading that needs it for
// any other.
TEST(StoredIndex, DamagedPagesAreRefusedWhenRead)
{
    constexpr std::uint32_t kPage = StoredIndex::kPageEntries;
    // kPage plus half a page lies inside the second of the three pages.
    constexpr std::uint32_t kMiddle = kPage + kPage / 2;  // inside the second of three pages
    struct Case {
        const char* what;
        std::function<void(RecordIndex&)> damage;
        bool opens;
    };
    const Case cases[] = {
        {"two dates out of order in the middle", [](RecordIndex& i) { std::swap(i[kMiddle], i[kMiddle + 1]); }, true},
        {"an offset past the records in the middle", [](RecordIndex& i) { i[kMiddle].offset = 0xFFFFFF; }, true},
        {"a key wider than a date in the middle", [](RecordIndex& i) { i[kMiddle].key = 0x10000; }, true},
        {"the middle page starting on the first page's last date",
         [](RecordIndex& i) { i[kPage].key = i[kPage - 1].key; }, true},
        {"a first entry after the first record", [](RecordIndex& i) { i[0].offset = 1; }, false},
        {"the last entry past the records", [](RecordIndex& i) { i.back().offset = 0xFFFFFF; }, false},
        {"dates out of order in the last page", [](RecordIndex& i) { std::swap(i[i.size() - 2], i.back()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Ten short of three full pages, so the last page is only partly filled.
        const RecordIndex sound = IndexOf(3 * kPage - 10);
        RecordIndex damaged = sound;
        c.damage(damaged);
        CountingFile file(damaged);
        // Taken from the sound index, so a damaged offset is checked against the true end of the
        // records.
        const std::uint32_t terminator = TerminatorOf(static_cast<std::uint32_t>(sound.size()));
        std::optional<StoredIndex> stored =
            StoredIndex::Open(file, kEntriesAt, static_cast<std::uint32_t>(damaged.size()), terminator);
        ASSERT_EQ(stored.has_value(), c.opens);
        if (!stored) continue;
        // Whole is tried on a copy so that its failure does not change what the lookups on stored
        // read.
        StoredIndex whole = *stored;
        EXPECT_EQ(whole.Whole(file), nullptr);
        // Both keys need the middle page; because && stops at the first failure, the second lookup
        // runs only if the first succeeds.
        const bool middleRead = stored->FirstNotBelow(file, sound[kMiddle].key).has_value() &&
                                stored->FirstNotBelow(file, sound[kPage].key).has_value();
        EXPECT_FALSE(middleRead);
    }
}

}  // namespace
}  // namespace dz
