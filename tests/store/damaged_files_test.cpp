/*
 * Damages schedule files one way at a time, starting from a sound three-record file, and also
 * loads a corpus of files from disk. Each file goes through Exercise, which opens, seeks, reads
 * and edits it as the program would. The result is Rejected when opening fails, ReadError when the
 * file opens but a box is shown later, and Readable otherwise. Any box other than the store's own
 * three texts fails the test. A large-index case also checks that an add which meets a damaged
 * index page writes nothing, in either mode.
 */
#include "store/store_bench.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

namespace dz {
namespace {

using namespace store_test;

enum class Outcome {
    Rejected,   // opening says the file contains invalid data
    ReadError,  // it opens, and reading its records meets the damage
    Readable,   // it opens and reads to the end without complaint
};

// Two records share kDay1 and one falls on kDay3, so the index holds two entries. The offsets
// below are read from this sound file so that each damage lands on a known field.
const Bytes kSound = ScheduleOf({Item(kDay1, "a"), Item(kDay1, "b", 1, kNine), Item(kDay3, "c")});
const std::uint32_t kDataOffset = Number32At(kSound, kDataOffsetAt);
const std::uint32_t kIndexOffset = Number32At(kSound, kIndexOffsetAt);
// Index entries start after the entry count. The cases below overwrite fields 4, 8 and 12 bytes
// into the first entry.
const std::uint32_t kFirstEntry = kIndexOffset + kIndexCountSize;

void Put32(Bytes& file, std::size_t at, std::uint32_t value) { PutLittleEndian(std::span(file).subspan(at, 4), value); }

void Put16(Bytes& file, std::size_t at, std::uint16_t value) { PutLittleEndian(std::span(file).subspan(at, 2), value); }

// Each case starts from its own copy of kSound, so damage never carries over into the next case.
Bytes Damaged(const std::function<void(Bytes&)>& damage)
{
    Bytes file = kSound;
    damage(file);
    return file;
}

// Opens the file as the main store and uses it as the program would: seeks
// a few days and reads on, then, while it is still open, inserts and
// deletes records in a working copy held in memory. Every box shown must be
// one of the store's own.
Outcome Exercise(const Bytes& file)
{
    StoreBench bench;
    store_test::WriteFile(bench.Paths().schedule, file);
    const bool opened = bench.main.OpenStore(bench.Paths().schedule, OpenMode::Open);
    // Seeking from day 0, from each sound date and from 0xFFFF, and reading on each time, reaches
    // every record and the terminator wherever the damage lies.
    for (const std::uint16_t day : {std::uint16_t{0}, kDay1, kDay2, kDay3, std::uint16_t{0xFFFF}}) {
        bench.SeekFrom({day, 0, 0, 0});
        bench.main.SeekKey();
        while (bench.main.ReadNext()) {}
    }
    // A read error leaves the store closed, so edits are tried only on a file that stayed open
    // through all the reading.
    if (bench.main.IsOpen() && bench.working.PrepareWorkingCopy(true)) {
        // The && chain stops at the first failed edit. The deletes aim at the record just inserted
        // and then at the three records of kSound.
        bench.Insert(Item(kDay2, "inserted", 1, kNine, 9)) && bench.Delete({kDay2, 1, kNine, 9}) &&
            bench.Delete({kDay1, 0, 0, 1}) && bench.Delete({kDay1, 1, kNine, 1}) && bench.Delete({kDay3, 0, 0, 1});
    }
    const std::set<std::u16string> allowed{
        bench.Paths().schedule + u" contains Invalid Data | File Open",
        bench.Paths().schedule + u" is not Duzarodivaz File | File Open",
        u"Cash File Can't Read | File Read",
    };
    for (const std::u16string& box : BoxTexts(bench.ui)) {
        EXPECT_TRUE(allowed.contains(box)) << testing::PrintToString(box);
    }
    if (!opened) return Outcome::Rejected;
    // A rejected open may show a box of its own, so opened is checked first. After a good open,
    // any box means the reading met the damage.
    return bench.ui.boxes.empty() ? Outcome::Readable : Outcome::ReadError;
}

struct DamageCase {
    const char* what;
    std::function<void(Bytes&)> damage;
    Outcome outcome;
};

TEST(StoreDamaged, EveryDamagedFileIsRejectedOrReadWithoutLeavingIt)
{
    const DamageCase cases[] = {
        {"nothing but the magic", [](Bytes& f) { f.resize(4); }, Outcome::Rejected},
        {"cut inside the header", [](Bytes& f) { f.resize(10); }, Outcome::Rejected},
        {"cut inside the schema block", [](Bytes& f) { f.resize(100); }, Outcome::Rejected},
        {"a schema offset other than 16", [](Bytes& f) { Put32(f, kSchemaOffsetAt, 20); }, Outcome::Rejected},
        {"a title of 64 bytes", [](Bytes& f) { f[kHeaderSize + kTitleLengthAt] = 64; }, Outcome::Rejected},
        {"a title longer than the schema block",
         [](Bytes& f) {
             // A length of 63 fits the title field, but with the data said to start at 60 the
             // title runs past the schema block.
             f[kHeaderSize + kTitleLengthAt] = 63;
             Put32(f, kDataOffsetAt, 60);
         },
         Outcome::Rejected},
        {"a data offset beyond the file", [](Bytes& f) { Put32(f, kDataOffsetAt, 0xFFFFFFF0); }, Outcome::Rejected},
        {"an index offset before the data", [](Bytes& f) { Put32(f, kIndexOffsetAt, kDataOffset); }, Outcome::Rejected},
        {"an index offset beyond the file", [](Bytes& f) { Put32(f, kIndexOffsetAt, 0x7FFFFFFF); }, Outcome::Rejected},
        {"more index entries counted than stored", [](Bytes& f) { Put16(f, kIndexOffset, 3); }, Outcome::Rejected},
        {"fewer index entries counted than stored", [](Bytes& f) { Put16(f, kIndexOffset, 1); }, Outcome::Rejected},
        {"index entries out of order",
         [](Bytes& f) {
             const auto first = f.begin() + kFirstEntry;
             // Swapping the first two entries puts kDay3's entry ahead of kDay1's, which breaks
             // the key order.
             std::swap_ranges(first, first + kIndexEntrySize, first + kIndexEntrySize);
         },
         Outcome::Rejected},
        {"an index entry past the records", [](Bytes& f) { Put32(f, kFirstEntry + 12, kIndexOffset); },
         Outcome::Rejected},
        {"an index key wider than a date", [](Bytes& f) { Put32(f, kFirstEntry + 8, 0x10000); }, Outcome::Rejected},
        {"a first index entry after the first record", [](Bytes& f) { Put32(f, kFirstEntry + 4, 2); },
         Outcome::Rejected},
        {"records without an index",
         [](Bytes& f) {
             // This leaves an empty index while records are still present. The cut drops the old
             // entries so the file ends right after the count.
             Put16(f, kIndexOffset, 0);
             f.resize(kFirstEntry);
         },
         Outcome::Rejected},
        {"no terminator after the records", [](Bytes& f) { Put16(f, kIndexOffset - 2, 7); }, Outcome::Rejected},
        {"a record running past the record area", [](Bytes& f) { Put16(f, kDataOffset, 0x7FFF); }, Outcome::ReadError},
        {"a record too short for its key", [](Bytes& f) { Put16(f, kDataOffset, 3); }, Outcome::ReadError},
        {"an index entry inside a record", [](Bytes& f) { Put32(f, kFirstEntry + 12, 5); }, Outcome::ReadError},
        {"a terminator among the records", [](Bytes& f) { Put16(f, kDataOffset, 0); }, Outcome::Readable},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Exercise(Damaged(c.damage)), c.outcome);
    }
    EXPECT_EQ(Exercise(kSound), Outcome::Readable);
}

// An index of several pages is read a page at a time: damage inside it is
// met when a lookup or a change reads the damaged page, and then stops the
// reading as a damaged record does. Neither mode of change writes anything.
TEST(StoreDamaged, ALargeIndexDamagedInsideIsMetWhenReadAndNothingIsWritten)
{
    // One record per date gives three pages of entries, so the index is read page by page.
    constexpr std::uint32_t kDates = 3 * StoredIndex::kPageEntries;
    std::vector<ItemRecord> items;
    for (std::uint32_t i = 0; i < kDates; ++i) items.push_back(Item(static_cast<std::uint16_t>(kDay1 + i), "day"));
    const Bytes sound = ScheduleOf(items);
    // This is the offset of entry kDates / 2. With P entries to a page that is entry 3P/2, which
    // lies in the second page, so the first page reads cleanly and the damage is met only on
    // reaching the middle.
    const std::uint32_t middle = Number32At(sound, kIndexOffsetAt) + kIndexCountSize + kDates / 2 * kIndexEntrySize;
    Bytes damaged = sound;
    std::swap_ranges(damaged.begin() + middle, damaged.begin() + middle + kIndexEntrySize,
                     damaged.begin() + middle + kIndexEntrySize);

    EXPECT_EQ(Exercise(sound), Outcome::Readable);
    EXPECT_EQ(Exercise(damaged), Outcome::ReadError);
    for (const bool memoryMode : {true, false}) {
        SCOPED_TRACE(memoryMode);
        StoreBench bench;
        bench.OpenSchedule(damaged);
        EXPECT_FALSE(AddItem(bench, Item(kDay1, "added", 1, kNine, 9), memoryMode));
        EXPECT_THAT(BoxTexts(bench.ui), testing::Contains(u"Cash File Can't Read | File Read"));
        // Byte-for-byte equality with the damaged input shows that neither mode rewrote the
        // schedule.
        EXPECT_EQ(bench.Schedule(), damaged);
        EXPECT_FALSE(FileExists(bench.Paths().previous));
    }
}

// The corpus holds files found by fuzzing the store, each named after what
// opening and reading it must come to.
Outcome NamedOutcome(const std::string& fileName)
{
    if (fileName.starts_with("rejected-")) return Outcome::Rejected;
    if (fileName.starts_with("unreadable-")) return Outcome::ReadError;
    // A name with no known prefix fails here and is then judged as readable.
    EXPECT_TRUE(fileName.starts_with("readable-"));
    return Outcome::Readable;
}

TEST(StoreDamaged, EveryFileOfTheDamagedCorpusComesToTheOutcomeItIsNamedFor)
{
    const std::filesystem::path corpus = std::filesystem::path(DZ_FIXTURE_DIR) / "store/fixtures/damaged";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        const std::string fileName = entry.path().filename().string();
        SCOPED_TRACE(fileName);
        EXPECT_EQ(Exercise(FileBytes(Wide(entry.path().string()))), NamedOutcome(fileName));
        ++files;
    }
    // Without this check, an empty corpus would pass with nothing checked.
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace dz
