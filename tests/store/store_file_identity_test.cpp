/*
 * Checks that the store treats any name leading to the same file as the open schedule itself,
 * whether a hard link, a symbolic link, a linked folder or a path with a "./" segment. A copy onto
 * such a name is refused and nothing changes, while a copy onto a different file replaces only
 * that name and leaves the file's other hard links alone. A working or scratch file left as a
 * second hard link to the schedule must disappear at commit, and the schedule must not change
 * until then. Every case builds its own StoreBench, so links and files made by one case never
 * reach the next.
 */
#include "store/store_bench.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace dz {
namespace {

using namespace store_test;
using testing::ElementsAre;
using testing::IsEmpty;

// Converts a bench path with OnDisk so the std::filesystem link calls act on the same files the
// store opens.
std::filesystem::path Fs(const std::u16string& path) { return OnDisk(path); }

// Another path that leads to the open schedule plan.adb.
struct AliasCase {
    const char* name;
    // Builds the alias on disk and returns its path; it runs after OpenSchedule, so the schedule
    // file already exists to be linked to.
    std::u16string (*make)(const StoreBench& bench);
};

std::u16string SecondHardLink(const StoreBench& bench)
{
    const std::u16string alias = bench.PathOf(u"alias.adb");
    // A hard link is a second directory entry for the same file, so its path string shares nothing
    // with the schedule's own path.
    std::filesystem::create_hard_link(Fs(bench.Paths().schedule), Fs(alias));
    return alias;
}

std::u16string ThroughALinkedFolder(const StoreBench& bench)
{
    const std::u16string linkedFolder = bench.PathOf(u"linked");
    // The link is on the folder, not the file, so the returned path reaches plan.adb with no link
    // on the file itself.
    std::filesystem::create_directory_symlink(Fs(bench.folder), Fs(linkedFolder));
    return linkedFolder + u"/plan.adb";
}

std::u16string ThroughALinkedFile(const StoreBench& bench)
{
    const std::u16string alias = bench.PathOf(u"alias.adb");
    std::filesystem::create_symlink(Fs(bench.Paths().schedule), Fs(alias));
    return alias;
}

// The folder string ends in a separator (see the open tests), so this yields the same folder
// followed by "./plan.adb", a string that differs from the schedule's path.
std::u16string WithADotSegment(const StoreBench& bench) { return bench.folder + u"./plan.adb"; }

TEST(StoreFileIdentity, ACopyOntoAnotherNameOfTheScheduleIsRefusedAndChangesNothing)
{
    const AliasCase cases[] = {
        {"a second hard link", SecondHardLink},
        {"the same name through a linked folder", ThroughALinkedFolder},
        {"a symbolic link to the schedule", ThroughALinkedFile},
        {"the same folder written another way", WithADotSegment},
    };
    for (const AliasCase& c : cases) {
        SCOPED_TRACE(c.name);
        StoreBench bench;
        bench.OpenSchedule(kBefore);
        const std::u16string alias = c.make(bench);

        // Success is checked three ways: the schedule bytes, the bytes read through the alias, and
        // the records the open store still returns.
        EXPECT_FALSE(bench.main.OpenStore(alias, OpenMode::Copy));

        EXPECT_EQ(bench.Schedule(), kBefore);
        EXPECT_EQ(FileBytes(alias), kBefore);
        // kBefore holds the single record "kept", so this shows the store still reads the original
        // schedule.
        EXPECT_THAT(bench.AllTitles(), ElementsAre("kept"));
    }
}

TEST(StoreFileIdentity, ACopyReplacesAnotherFileWithANewOneAndLeavesItsOtherNamesAlone)
{
    StoreBench bench;
    bench.OpenSchedule(kBefore);
    const std::u16string target = bench.PathOf(u"backup.adb");
    const std::u16string otherName = bench.PathOf(u"other-name.adb");
    const Bytes otherContent = ScheduleOf({Item(kDay3, "other")});
    WriteFile(target, otherContent);
    // Both names now share one file holding otherContent.
    std::filesystem::create_hard_link(Fs(target), Fs(otherName));

    EXPECT_TRUE(bench.main.OpenStore(target, OpenMode::Copy));

    EXPECT_EQ(FileBytes(target), kBefore);
    // otherName keeping otherContent shows that target got a new file rather than being written in
    // place, which would have changed both names.
    EXPECT_EQ(FileBytes(otherName), otherContent);
}

// A crash can leave a working file behind as a second name of the schedule
// (the undo without an exchange of names links two; a commit links one),
// under the names of this run or of another.
struct LeftoverCase {
    const char* name;
    WorkingKind kind;
    // Empty means the name this run would use, from FirstWorkingPath; otherwise WorkingPathOf
    // builds the name another run would use from this token.
    std::u16string_view token;
    // Passed on to PrepareWorkingCopy.
    bool memoryMode;
};

TEST(StoreFileIdentity, ALeftoverSecondNameOfTheScheduleIsNeverWrittenThrough)
{
    const LeftoverCase cases[] = {
        {"this run's .tmp, memory mode", WorkingKind::Working, {}, true},
        {"this run's .tmp, file mode", WorkingKind::Working, {}, false},
        {"this run's .$$$, memory mode", WorkingKind::Scratch, {}, true},
        {"this run's .$$$, file mode", WorkingKind::Scratch, {}, false},
        {"another run's .tmp", WorkingKind::Working, u"1-0", false},
    };
    for (const LeftoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        StoreBench bench;
        bench.OpenSchedule(kBefore);
        const std::u16string leftover =
            c.token.empty() ? FirstWorkingPath(bench.Paths(), c.kind) : WorkingPathOf(bench.Paths(), c.kind, c.token);
        // Linking before PrepareWorkingCopy means that any write through the leftover name would
        // go straight into the schedule.
        std::filesystem::create_hard_link(Fs(bench.Paths().schedule), Fs(leftover));

        ASSERT_TRUE(bench.working.PrepareWorkingCopy(c.memoryMode));
        ASSERT_TRUE(bench.Insert(kAdded));
        // The insert has already run, so an unchanged schedule here shows it went into a separate
        // working copy and not through the linked leftover.
        EXPECT_EQ(bench.Schedule(), kBefore);
        ASSERT_TRUE(bench.working.CommitWorkingCopy());

        EXPECT_THAT(bench.AllTitles(), ElementsAre("kept", "added"));
        EXPECT_EQ(bench.Previous(), kBefore);
        EXPECT_FALSE(FileExists(leftover));
        EXPECT_THAT(bench.ui.boxes, IsEmpty());
    }
}

struct OwnNameCase {
    // The schedule's own file name, using the .tmp and .$$$ extensions that the leftover cases
    // give to working and scratch files, or .prv.
    std::u16string name;
    bool memoryMode;
};

TEST(StoreFileIdentity, AScheduleNamedLikeOneOfItsRelatedFilesSavesAndUndoes)
{
    const OwnNameCase cases[] = {
        {u"plan.tmp", true},  {u"plan.tmp", false}, {u"plan.$$$", true},
        {u"plan.$$$", false}, {u"plan.prv", true},  {u"plan.prv", false},
    };
    for (const OwnNameCase& c : cases) {
        SCOPED_TRACE(OnDisk(c.name) + (c.memoryMode ? " in memory" : " as a file"));
        StoreBench bench;
        // Set before OpenSchedule so the schedule itself is created under this name.
        bench.name = c.name;
        bench.OpenSchedule(kBefore);

        ASSERT_TRUE(AddItem(bench, kAdded, c.memoryMode));
        EXPECT_THAT(bench.AllTitles(), ElementsAre("kept", "added"));
        // The previous version must hold exactly kBefore even though its name is close to the
        // schedule's own.
        EXPECT_EQ(bench.Previous(), kBefore);

        // Two swaps go to kBefore and back again; both versions must survive, with no message box.
        ASSERT_TRUE(bench.main.SwapWithPrevious());
        EXPECT_EQ(bench.Schedule(), kBefore);
        ASSERT_TRUE(bench.main.SwapWithPrevious());
        EXPECT_THAT(bench.AllTitles(), ElementsAre("kept", "added"));
        EXPECT_THAT(bench.ui.boxes, IsEmpty());
    }
}

// The user opens another schedule while a change of the first one waits to
// be committed: the change still goes into the schedule it was made on.
TEST(StoreFileIdentity, ACommitReplacesTheScheduleItWasPreparedOnWhateverIsOpenByThen)
{
    for (const bool memoryMode : {true, false}) {
        SCOPED_TRACE(memoryMode ? "in memory" : "as a file");
        StoreBench bench;
        bench.OpenSchedule(kBefore);
        ASSERT_TRUE(bench.working.PrepareWorkingCopy(memoryMode));
        ASSERT_TRUE(bench.Insert(kAdded));
        // Taken now because Paths() follows bench.name, which the next lines change to other.adb.
        const std::u16string first = bench.Paths().schedule;
        const Bytes other = ScheduleOf({Item(kDay3, "other")});
        bench.name = u"other.adb";
        // Opens a second schedule while the prepared change of plan.adb is still uncommitted.
        bench.OpenSchedule(other);

        ASSERT_TRUE(bench.working.CommitWorkingCopy());

        // other.adb must be untouched and must get no previous file; the store must still read its
        // one record.
        EXPECT_EQ(bench.Schedule(), other);
        EXPECT_FALSE(FileExists(bench.Paths().previous));
        EXPECT_THAT(bench.AllTitles(), ElementsAre("other"));
        // Restoring the name points Previous() back at plan.adb's previous file.
        bench.name = u"plan.adb";
        EXPECT_EQ(bench.Previous(), kBefore);
        // Reopening plan.adb shows that the commit went into the schedule the change was prepared
        // on.
        ASSERT_TRUE(bench.main.OpenStore(first, OpenMode::Open));
        EXPECT_THAT(bench.AllTitles(), ElementsAre("kept", "added"));
    }
}

}  // namespace
}  // namespace dz
