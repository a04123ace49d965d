/*
 * Checks the bytes of a newly created schedule file and the names derived from a schedule's path.
 * A StoreBench creates the file in New mode, and the test reads back its header, the per-entry
 * schema descriptions that DescriptionOf walks, and its trailing bytes. The StorePaths tests check
 * that the previous, lock, working and scratch names built from one schedule never collide with
 * another schedule's names or files in the same folder.
 */
#include "store/store_bench.h"
#include "store/store_paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace dz {
namespace {

using namespace store_test;
using testing::ElementsAre;
using testing::ElementsAreArray;

// The first description follows the 16-byte header and the 25 bytes checked from offset 16.
constexpr std::size_t kFirstDescription = 41;

// The bytes describing schema entry `entry` in a file's schema block.
Bytes DescriptionOf(const Bytes& file, std::size_t entry)
{
    std::size_t at = kFirstDescription;
    // Each description has 11 fixed bytes, the last of which counts the label bytes that follow,
    // so an entry is reached by adding up the lengths before it. file.at throws rather than
    // reading past the end.
    for (std::size_t i = 0; i < entry; ++i) at += 11 + file.at(at + 10);
    return {file.begin() + static_cast<std::ptrdiff_t>(at),
            file.begin() + static_cast<std::ptrdiff_t>(at + 11 + file.at(at + 10))};
}

class StoreFileFormat : public testing::Test {
protected:
    Bytes NewSchedule()
    {
        // New creates the file at the bench's schedule path; its bytes are then read back from
        // disk.
        EXPECT_TRUE(bench.main.OpenStore(bench.Paths().schedule, OpenMode::New));
        return bench.Schedule();
    }

    StoreBench bench;
};

TEST_F(StoreFileFormat, ANewScheduleIs507BytesWithItsHeaderAndAnEmptyIndex)
{
    const Bytes file = NewSchedule();
    ASSERT_EQ(file.size(), 507u);
    EXPECT_THAT(Bytes(file.begin(), file.begin() + 4), ElementsAre('P', 'e', 'l', 'r'));
    EXPECT_EQ(Number32At(file, 4), 16u);
    EXPECT_EQ(Number32At(file, 8), 503u);
    EXPECT_EQ(Number32At(file, 12), 505u);
    EXPECT_THAT(Bytes(file.begin() + 16, file.begin() + kFirstDescription),
                ElementsAreArray({0, 0, 0,  0,  0, 0,  0, 0,  // reserved
                                  1, 0, 0,  0,                // generation
                                  1, 4, 35, 34, 3, 36,        // layout byte, key count, key entries
                                  0, 0, 0,  0,  0, 0,         // zeroes
                                  0}));                       // title length
    EXPECT_THAT(Bytes(file.end() - 4, file.end()), ElementsAre(0, 0, 0, 0));
}

TEST_F(StoreFileFormat, ANewScheduleOpensAtGenerationOneWithoutRecords)
{
    NewSchedule();
    EXPECT_TRUE(bench.main.IsOpen());
    EXPECT_EQ(bench.main.Generation(), 1u);
    // With an empty index the seek key is 0 and the store is already at its end.
    EXPECT_TRUE(bench.main.WholeIndex()->empty());
    EXPECT_EQ(bench.main.SeekKey(), 0);
    EXPECT_TRUE(bench.main.AtEnd());
}

struct DescriptionCase {
    std::size_t entry;
    Bytes bytes;
};

TEST_F(StoreFileFormat, EachSchemaEntryIsDescribedWithItsLabelBytesUpToTheFirstZeroByte)
{
    const Bytes file = NewSchedule();
    // In each case, the eleventh byte is the label byte count that DescriptionOf reads, and that
    // many label bytes follow it.
    const DescriptionCase cases[] = {
        {0, {15, 0, 2, 0, 4, 0, 30, 0, 8, 0, 4, 0x68, 0x88, 0x4C, 0x98}},  // "表題"
        {1, {12, 64, 32, 0, 4, 0, 218, 0, 9, 0, 0}},                       // Title
        {14, {17, 0, 25, 0, 60, 0, 229, 0, 18, 0, 0}},                     // Memo: 4096 keeps its low byte
        {12, {16, 0, 3, 0, 78, 0, 140, 0, 17, 0, 0}},                      // a group box has no label bytes
        {22, {15, 0, 6, 0, 102, 0, 40, 0, 12, 0, 2, 0x08, 0x67}},          // "月"
        {28, {15, 0, 150, 0, 27, 0, 60, 0, 10, 0, 6, 0xCC, 0x80, 0x6F, 0x66, 0x72, 0x82}},  // "背景色"
        {30, {15, 0, 156, 0, 102, 0, 44, 0, 12, 0, 1, 0x54}},  // "To": cut at 'T's high byte
        {36, {7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},               // Serial
    };
    for (const DescriptionCase& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(DescriptionOf(file, c.entry), c.bytes);
    }
}

struct NamesCase {
    std::u16string name;
    std::u16string previous;
    std::u16string lock;
    std::u16string formerPrevious;
};

TEST(StorePaths, RelatedNamesFollowTheWholeNameAndTheFormerPreviousNameIsKnown)
{
    // Previous and lock names are built from the whole name, so plan.adb and plan.2002.adb get
    // different ones. The former previous name keeps the text up to the first dot and adds .prv,
    // but only for names ending in .adb; any other name gets an empty path.
    const NamesCase cases[] = {
        {u"plan.adb", u"/d/plan.adb.prv", u"/d/.plan.adb.lock", u"/d/plan.prv"},
        {u"plan.2002.adb", u"/d/plan.2002.adb.prv", u"/d/.plan.2002.adb.lock", u"/d/plan.prv"},
        {u"予定.adb", u"/d/予定.adb.prv", u"/d/.予定.adb.lock", u"/d/予定.prv"},
        {u"plan", u"/d/plan.prv", u"/d/.plan.lock", u""},
        {u"plan.tmp", u"/d/plan.tmp.prv", u"/d/.plan.tmp.lock", u""},
        {u"plan.prv", u"/d/plan.prv.prv", u"/d/.plan.prv.lock", u""},
    };
    for (const NamesCase& c : cases) {
        SCOPED_TRACE(OnDisk(c.name));
        const RelatedPaths paths = RelatedPathsOf(u"/d/", c.name);
        EXPECT_EQ(paths.schedule, u"/d/" + c.name);
        EXPECT_EQ(paths.previous, c.previous);
        EXPECT_EQ(paths.lock, c.lock);
        EXPECT_EQ(paths.formerPrevious, c.formerPrevious);
    }
}

// Schedules whose names once shared the previous version (plan.prv) or
// named another's working file (nb.tmp).
TEST(StorePaths, NoTwoSchedulesInAFolderShareADerivedNameAndNoneIsAnothersSchedule)
{
    // These names would collide under the former rules. Every previous, lock, first working and
    // first scratch path must be new across all of them and must never equal one of the schedules
    // themselves.
    const std::u16string names[] = {u"plan.adb", u"plan.old.adb", u"plan",       u"nb.adb",   u"nb.tmp",
                                    u"nb.$$$",   u"nb.prv",       u"nb.adb.1-0", u"x.adb.prv"};
    std::set<std::u16string> seen;
    for (const std::u16string& name : names) {
        const RelatedPaths paths = RelatedPathsOf(u"/d/", name);
        for (const std::u16string& derived :
             {paths.previous, paths.lock, FirstWorkingPath(paths), FirstScratchPath(paths)}) {
            SCOPED_TRACE(OnDisk(derived));
            // insert().second is false when an earlier schedule already produced this name.
            EXPECT_TRUE(seen.insert(derived).second);
            for (const std::u16string& other : names) EXPECT_NE(derived, u"/d/" + other);
        }
    }
}

TEST(StorePaths, WorkingFilesAreKnownAsTheirSchedulesAlone)
{
    const RelatedPaths plan = RelatedPathsOf(u"", u"plan.adb");
    const RelatedPaths longer = RelatedPathsOf(u"", u"plan.adb.7-1");
    EXPECT_TRUE(IsWorkingFileOf(WorkingPathOf(plan, WorkingKind::Working, u"123-0"), u"plan.adb"));
    EXPECT_TRUE(IsWorkingFileOf(WorkingPathOf(plan, WorkingKind::Scratch, u"9-12"), u"plan.adb"));
    // The name has to match exactly, so a working file of the longer plan.adb.7-1 does not count
    // for plan.adb.
    EXPECT_FALSE(IsWorkingFileOf(WorkingPathOf(longer, WorkingKind::Working, u"123-0"), u"plan.adb"));
    EXPECT_FALSE(IsWorkingFileOf(u".plan.adb.lock", u"plan.adb"));
    EXPECT_FALSE(IsWorkingFileOf(u"plan.adb.prv", u"plan.adb"));
    EXPECT_FALSE(IsWorkingFileOf(u".plan.adb..tmp", u"plan.adb"));
    EXPECT_FALSE(IsWorkingFileOf(u"plan.tmp", u"plan.adb"));
}

TEST(StorePaths, APathSplitsAfterItsLastSeparator)
{
    const FolderAndName split = SplitPath(u"/home/me/plan.adb");
    // The folder keeps its trailing separator, so folder plus name gives the path back.
    EXPECT_EQ(split.folder, u"/home/me/");
    EXPECT_EQ(split.name, u"plan.adb");
    EXPECT_EQ(SplitPath(u"plan.adb").folder, u"");
}

}  // namespace
}  // namespace dz
