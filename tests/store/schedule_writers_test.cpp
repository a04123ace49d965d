/*
 * Exercises what happens when more than one writer changes the same schedule, and how the store
 * keeps its lock, working files and previous version beside it. Most tests use a StoreBench whose
 * file system records sleeps and can report a busy lock or fail a chosen step; SecondWriter acts
 * as another program on the same folder. One test forks a real process to check the lock's
 * release. Each test then reads back titles, raw file bytes or the folder's file names after adds,
 * undos, reopens and copies.
 */
#include "store/change_lock.h"
#include "store/store_bench.h"
#include "store/working_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

namespace dz {
namespace {

using namespace store_test;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> NamesIn(const StoreBench& bench)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(OnDisk(bench.folder)))
        names.push_back(entry.path().filename().string());
    // Sorting lets the expected names be listed alphabetically in ElementsAre.
    std::ranges::sort(names);
    return names;
}

TEST(ScheduleWriters, ASecondWriterWaitsAWhileThenFailsWithTheReasonAndChangesNothing)
{
    StoreBench bench;
    bench.OpenSchedule(kBefore);
    // The bench leaves its working copy uncommitted, so the other writer finds the schedule being
    // changed.
    ASSERT_TRUE(bench.working.PrepareWorkingCopy(true));
    ASSERT_TRUE(bench.Insert(Item(kDay2, "first")));
    SecondWriter other(bench);
    int notices = 0;
    other.main.NoticeLockWait([&notices] { ++notices; });

    // The refused add sleeps kLockWaitMs / kLockPollMs times, calls the wait notice once and shows
    // one box naming the schedule, and the file keeps kBefore.
    EXPECT_FALSE(other.Add(Item(kDay3, "second")));

    EXPECT_EQ(notices, 1);
    EXPECT_EQ(bench.files.sleeps.size(), static_cast<std::size_t>(kLockWaitMs / kLockPollMs));
    EXPECT_THAT(BoxTexts(other.ui),
                ElementsAre(bench.Paths().schedule + u" is being changed by another program | Temp File"));
    EXPECT_EQ(bench.Schedule(), kBefore);

    // After the commit the same add succeeds, and the bench, seeing the replaced file, reads all
    // three items.
    ASSERT_TRUE(bench.working.CommitWorkingCopy());
    ASSERT_TRUE(other.Add(Item(kDay3, "second")));
    EXPECT_TRUE(bench.main.ReopenIfReplaced());
    EXPECT_THAT(bench.AllTitles(), ElementsAre("kept", "first", "second"));
}

TEST(ScheduleWriters, AWriterThatWaitsGoesOnOnceTheOtherIsDone)
{
    StoreBench bench;
    bench.OpenSchedule(kBefore);
    // The lock is reported busy three times, so the add sleeps three polls and then goes on.
    bench.files.busyLocks = 3;

    ASSERT_TRUE(AddItem(bench, Item(kDay2, "added")));

    EXPECT_EQ(bench.files.sleeps, std::vector<int>(3, kLockPollMs));
    EXPECT_THAT(bench.AllTitles(), ElementsAre("kept", "added"));
}

// The lock belongs to the open file, which the kernel closes when its
// process ends, killed or not: nothing is left that blocks the next writer.
TEST(ScheduleWriters, AProcessKilledWhileHoldingTheLockLeavesItFree)
{
    TempFolder temp;
    PosixFileSystem files;
    const std::string lock = temp.PathOf(".plan.adb.lock");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child takes the lock, reports through the pipe whether it got it, and then waits in
        // pause until it is killed.
        const LockAttempt held = files.TryLock(lock);
        const char state = held.state == LockState::Held ? 'h' : 'x';
        [[maybe_unused]] const ssize_t written = write(ready[1], &state, 1);
        for (;;) pause();
    }
    char state = 0;
    ASSERT_EQ(read(ready[0], &state, 1), 1);
    ASSERT_EQ(state, 'h');
    EXPECT_EQ(files.TryLock(lock).state, LockState::Busy);

    kill(child, SIGKILL);
    // waitpid makes sure the child has ended before the lock is tried again.
    waitpid(child, nullptr, 0);

    EXPECT_EQ(files.TryLock(lock).state, LockState::Held);
    close(ready[0]);
    close(ready[1]);
}

TEST(ScheduleWriters, AChangeIsMadeOnTheScheduleAsAnotherProgramLeftIt)
{
    for (const bool memoryMode : {true, false}) {
        SCOPED_TRACE(memoryMode ? "in memory" : "as a file");
        StoreBench bench;
        bench.OpenSchedule(kBefore);
        SecondWriter other(bench);
        ASSERT_TRUE(other.Add(Item(kDay3, "from the tool")));
        // The other writer replaced the file on disk, so the bench's add must start from that
        // file. The result holds both items, and the previous version it leaves is the other
        // writer's file, which the undo brings back.
        EXPECT_TRUE(bench.main.ReplacedOnDisk());

        ASSERT_TRUE(AddItem(bench, Item(kDay2, "in the window"), memoryMode));

        EXPECT_THAT(bench.AllTitles(), ElementsAre("kept", "in the window", "from the tool"));
        EXPECT_FALSE(bench.main.ReplacedOnDisk());
        ASSERT_TRUE(bench.main.SwapWithPrevious());
        EXPECT_THAT(bench.AllTitles(), ElementsAre("kept", "from the tool"));
    }
}

TEST(ScheduleWriters, AnIdleStoreReadsAReplacedScheduleOnceAndOnlyWhenItChanged)
{
    StoreBench bench;
    bench.OpenSchedule(kBefore);
    // Nothing has changed on disk yet, so nothing is reread.
    EXPECT_FALSE(bench.main.ReopenIfReplaced());
    SecondWriter other(bench);
    ASSERT_TRUE(other.Add(Item(kDay2, "outside")));

    EXPECT_TRUE(bench.main.ReopenIfReplaced());
    EXPECT_THAT(bench.AllTitles(), ElementsAre("kept", "outside"));
    EXPECT_FALSE(bench.main.ReopenIfReplaced());

    WriteFile(bench.PathOf(u"nope"), Bytes{'n', 'o', 'p', 'e'});
    // A file that is not a schedule is renamed over the schedule. Reopening fails, the second call
    // shows no further box, and the titles read before remain.
    std::filesystem::rename(OnDisk(bench.PathOf(u"nope")), OnDisk(bench.Paths().schedule));
    EXPECT_FALSE(bench.main.ReopenIfReplaced());
    EXPECT_FALSE(bench.main.ReopenIfReplaced());
    EXPECT_EQ(bench.ui.boxes.size(), 1u);
    EXPECT_THAT(bench.AllTitles(), ElementsAre("kept", "outside"));
}

// Whatever ended runs of this schedule left beside it goes at the next
// change; another schedule's files stay.
TEST(ScheduleWriters, LeftoversOfEndedRunsAreRemovedAndOtherSchedulesFilesStay)
{
    StoreBench bench;
    bench.OpenSchedule(kBefore);
    const RelatedPaths paths = bench.Paths();
    const RelatedPaths other = RelatedPathsOf(bench.folder, u"plan.adb.old");
    // A hard link in this schedule's working-file name and a scratch file stand for leftovers of
    // ended runs. A working file of plan.adb.old and plan.tmp belong elsewhere and must survive
    // the file-mode add.
    std::filesystem::create_hard_link(OnDisk(paths.schedule),
                                      OnDisk(WorkingPathOf(paths, WorkingKind::Working, u"1-0")));
    WriteFile(WorkingPathOf(paths, WorkingKind::Scratch, u"77-3"), kBefore);
    WriteFile(WorkingPathOf(other, WorkingKind::Working, u"1-0"), kBefore);
    WriteFile(bench.PathOf(u"plan.tmp"), kBefore);

    ASSERT_TRUE(AddItem(bench, Item(kDay2, "added"), false));

    EXPECT_THAT(bench.AllTitles(), ElementsAre("kept", "added"));
    EXPECT_THAT(NamesIn(bench),
                ElementsAre(".plan.adb.lock", ".plan.adb.old.1-0.tmp", "plan.adb", "plan.adb.prv", "plan.tmp"));
}

// plan.adb and plan.old.adb once shared plan.prv; nb.tmp was nb.adb's
// working file.
TEST(ScheduleWriters, SchedulesInOneFolderKeepTheirFilesApart)
{
    StoreBench bench;
    bench.name = u"plan.old.adb";
    // plan.old.adb and nb.tmp are made and changed first; then plan.adb and nb.adb are changed and
    // undone in the same folder. In the end each schedule holds its own items, nb.tmp keeps its
    // bytes and no box was shown.
    bench.OpenSchedule(ScheduleOf({Item(kDay3, "old")}));
    ASSERT_TRUE(AddItem(bench, Item(kDay2, "old added")));
    bench.name = u"nb.tmp";
    bench.OpenSchedule(ScheduleOf({Item(kDay3, "notes")}));
    bench.name = u"plan.adb";
    bench.OpenSchedule(kBefore);

    ASSERT_TRUE(AddItem(bench, Item(kDay2, "first"), true));
    ASSERT_TRUE(AddItem(bench, Item(kDay3, "second"), false));
    ASSERT_TRUE(bench.main.SwapWithPrevious());
    bench.name = u"nb.adb";
    bench.OpenSchedule(kBefore);
    ASSERT_TRUE(AddItem(bench, Item(kDay2, "first"), true));
    ASSERT_TRUE(AddItem(bench, Item(kDay3, "second"), false));

    bench.name = u"plan.adb";
    ASSERT_TRUE(bench.main.OpenStore(bench.Paths().schedule, OpenMode::Open));
    EXPECT_THAT(bench.AllTitles(), ElementsAre("kept", "first"));
    EXPECT_EQ(FileBytes(bench.PathOf(u"nb.tmp")), ScheduleOf({Item(kDay3, "notes")}));
    bench.name = u"plan.old.adb";
    ASSERT_TRUE(bench.main.OpenStore(bench.Paths().schedule, OpenMode::Open));
    EXPECT_THAT(bench.AllTitles(), ElementsAre("old added", "old"));
    EXPECT_THAT(bench.ui.boxes, IsEmpty());
}

TEST(ScheduleWriters, TheFirstUndoAfterAnUpdateTakesThePreviousVersionUnderItsFormerName)
{
    StoreBench bench;
    bench.OpenSchedule(ScheduleOf({kKept, Item(kDay2, "later")}, 2));
    // Only the former name plan.prv holds a previous version. The first undo takes it and removes
    // it, and the second undo swaps back to the later schedule.
    WriteFile(bench.PathOf(u"plan.prv"), kBefore);

    ASSERT_TRUE(bench.main.SwapWithPrevious());

    EXPECT_EQ(bench.Schedule(), kBefore);
    EXPECT_FALSE(FileExists(bench.PathOf(u"plan.prv")));
    ASSERT_TRUE(bench.main.SwapWithPrevious());
    EXPECT_THAT(bench.AllTitles(), ElementsAre("kept", "later"));
}

TEST(ScheduleWriters, AnUndoRefusesAPreviousVersionThatDoesNotOpenAndChangesNothing)
{
    Bytes truncated = kBefore;
    // Cutting five bytes makes a schedule that fails to open; the CSV bytes are not a schedule at
    // all.
    truncated.resize(truncated.size() - 5);
    const struct {
        const char* name;
        Bytes previous;
        std::u16string_view message;
    } cases[] = {
        {"a truncated schedule", truncated, u" contains Invalid Data | File Open"},
        {"a CSV file", Bytes{'"', 'a', '"', ',', '"', 'b', '"', '\r', '\n'}, u" is not Duzarodivaz File | File Open"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoreBench bench;
        const Bytes current = ScheduleOf({kKept, Item(kDay2, "current")}, 2);
        bench.OpenSchedule(current);
        WriteFile(bench.Paths().previous, c.previous);

        // A refused undo names the previous file in one box and leaves the schedule, the previous
        // file and the loaded items unchanged.
        EXPECT_FALSE(bench.main.SwapWithPrevious());

        EXPECT_THAT(BoxTexts(bench.ui), ElementsAre(bench.Paths().previous + std::u16string(c.message)));
        EXPECT_EQ(bench.Schedule(), current);
        EXPECT_EQ(bench.Previous(), c.previous);
        EXPECT_THAT(bench.AllTitles(), ElementsAre("kept", "current"));
    }
}

// A backup that fails part-way (a full disk) leaves the backup there was.
TEST(ScheduleWriters, ACopyThatFailsLeavesTheDestinationAsItWas)
{
    StoreBench bench;
    bench.OpenSchedule(kBefore);
    const std::u16string backup = bench.PathOf(u"backup.adb");
    const Bytes older = ScheduleOf({Item(kDay3, "older backup")});
    WriteFile(backup, older);
    bench.files.fault = FaultInjectingFileSystem::Fault::FailStep;
    // The step two past the current count fails partway through the copy. The destination keeps
    // its older bytes, and only its lock file is added beside it.
    bench.files.faultStep = bench.files.steps + 2;

    EXPECT_FALSE(bench.main.OpenStore(backup, OpenMode::Copy));

    EXPECT_EQ(FileBytes(backup), older);
    EXPECT_THAT(NamesIn(bench), ElementsAre(".backup.adb.lock", "backup.adb", "plan.adb"));
    bench.files.fault = FaultInjectingFileSystem::Fault::None;
    EXPECT_TRUE(bench.main.OpenStore(backup, OpenMode::Copy));
    EXPECT_EQ(FileBytes(backup), kBefore);
}

// A schedule in a synced folder, opened through a link from home.
TEST(ScheduleWriters, AScheduleReachedThroughALinkIsChangedWhereTheLinkLeadsAndTheLinkStays)
{
    for (const bool memoryMode : {true, false}) {
        SCOPED_TRACE(memoryMode ? "in memory" : "as a file");
        StoreBench bench;
        std::filesystem::create_directory(OnDisk(bench.PathOf(u"synced")));
        const std::u16string target = bench.PathOf(u"synced/plan.adb");
        WriteFile(target, kBefore);
        // The schedule path is a symbolic link into synced. Changes and the previous version go
        // into the target's folder, and the link is never replaced by a regular file.
        std::filesystem::create_symlink(OnDisk(target), OnDisk(bench.Paths().schedule));
        ASSERT_TRUE(bench.main.OpenStore(bench.Paths().schedule, OpenMode::Open));

        ASSERT_TRUE(AddItem(bench, Item(kDay2, "added"), memoryMode));

        EXPECT_TRUE(std::filesystem::is_symlink(OnDisk(bench.Paths().schedule)));
        EXPECT_THAT(bench.AllTitles(), ElementsAre("kept", "added"));
        EXPECT_EQ(FileBytes(bench.PathOf(u"synced/plan.adb.prv")), kBefore);
        ASSERT_TRUE(bench.main.SwapWithPrevious());
        EXPECT_TRUE(std::filesystem::is_symlink(OnDisk(bench.Paths().schedule)));
        EXPECT_EQ(FileBytes(target), kBefore);
        // Only the link and the folder remain at the top, so no lock, previous or working file was
        // left beside the link.
        EXPECT_THAT(NamesIn(bench), ElementsAre("plan.adb", "synced"));
    }
}

// A FAT card through FUSE refuses every chmod.
TEST(ScheduleWriters, AFileSystemWithoutPermissionsStillTakesEveryChange)
{
    for (const bool memoryMode : {true, false}) {
        SCOPED_TRACE(memoryMode ? "in memory" : "as a file");
        StoreBench bench;
        // With permissions and links reported unsupported, adding, undoing and copying still
        // succeed without any message box.
        bench.files.permissionsUnsupported = true;
        bench.files.linksUnsupported = true;
        bench.OpenSchedule(kBefore);

        ASSERT_TRUE(AddItem(bench, Item(kDay2, "added"), memoryMode));
        ASSERT_TRUE(bench.main.SwapWithPrevious());
        EXPECT_TRUE(bench.main.OpenStore(bench.PathOf(u"copy.adb"), OpenMode::Copy));

        EXPECT_EQ(bench.Schedule(), kBefore);
        EXPECT_EQ(FileBytes(bench.PathOf(u"copy.adb")), kBefore);
        EXPECT_THAT(bench.ui.boxes, IsEmpty());
    }
}

}  // namespace
}  // namespace dz
