/*
 * Drives one whole change (prepare, insert a record between two dates, commit) with the disk
 * failing at one chosen step. It checks that exactly one message box names the right file and
 * failure, and that the schedule keeps its old bytes. A clean dry run on a separate bench first
 * records where each phase's disk-changing steps begin and end. That lets a failing step be given
 * relative to a phase's start or end. Further tests cover a failed rename at the commit, a folder
 * sync failing after the replace, and calls on a working copy never prepared.
 */
#include "store/store_bench.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

namespace dz {
namespace {

using namespace store_test;
using testing::ElementsAre;
using testing::IsEmpty;

enum Phase { kPrepare, kInsert, kCommit, kPhases };

enum class Subject { Schedule, Working, Scratch, TempFileWord };

const Bytes kTwoItems = ScheduleOf({Item(kDay1, "a"), Item(kDay3, "c")});

// Prepares, inserts a record between the two dates and commits, stopping at
// the first phase that fails; notes how many disk-changing steps had been
// taken when each phase ended.
struct ChangeRun {
    bool succeeded = true;
    // stepsAt[p] is the step count when phase p began and stepsAt[p + 1] when it ended; slots
    // after a failed phase stay zero.
    std::array<int, kPhases + 1> stepsAt{};
};

ChangeRun RunChange(StoreBench& bench, bool memoryMode)
{
    ChangeRun run;
    // Opening the schedule takes steps of its own, so the prepare phase is measured from after it.
    bench.OpenSchedule(kTwoItems);
    run.stepsAt[kPrepare] = bench.files.steps;
    const std::array<std::function<bool()>, kPhases> phases{
        [&] { return bench.working.PrepareWorkingCopy(memoryMode); },
        [&] { return bench.Insert(Item(kDay2, "b")); },
        [&] { return bench.working.CommitWorkingCopy(); },
    };
    // Stops at the first phase returning false, so later phases never run on a failed change.
    for (int phase = kPrepare; phase < kPhases && run.succeeded; ++phase) {
        run.succeeded = phases[phase]();
        run.stepsAt[phase + 1] = bench.files.steps;
    }
    return run;
}

// Runs the change with the disk failing at the given step of a phase,
// counted from its first step or, when negative, from its last.
ChangeRun RunFailingAt(StoreBench& bench, bool memoryMode, Phase phase, int step)
{
    // A bench of its own, so the dry run leaves no files or step counts behind in the bench under
    // test.
    StoreBench dryRun;
    const ChangeRun clean = RunChange(dryRun, memoryMode);
    EXPECT_TRUE(clean.succeeded);
    bench.files.fault = FaultInjectingFileSystem::Fault::FailStep;
    // A positive step counts from the phase's start, a negative one back from its end, so -1 is
    // its last step. For example, with a commit running from step count 12 to 20, step 2 gives 14,
    // and step -1 gives 20 + (-1) + 1 = 20.
    bench.files.faultStep = step > 0 ? clean.stepsAt[phase] + step : clean.stepsAt[phase + 1] + step + 1;
    return RunChange(bench, memoryMode);
}

// The text that opens the expected message: a path, or the words Temp File where the failing write
// names none.
std::u16string TextOf(const StoreBench& bench, Subject subject)
{
    switch (subject) {
    case Subject::Schedule: return bench.Paths().schedule;
    case Subject::Working: return FirstWorkingPath(bench.Paths());
    case Subject::Scratch: return FirstScratchPath(bench.Paths());
    case Subject::TempFileWord: break;
    }
    return u"Temp File";
}

struct ErrorCase {
    const char* why;
    bool memoryMode;
    Phase phase;
    int step;  // counted from the phase's first step, or when negative from its last
    Subject subject;
    std::u16string_view message;
};

TEST(StoreChangeErrors, EachFailingStepShowsItsMessageAndLeavesTheScheduleAsItWas)
{
    const ErrorCase cases[] = {
        {"the working file cannot be created", false, kPrepare, 1, Subject::Working, u" Can't Create"},
        {"the copy cannot be written", false, kPrepare, 2, Subject::Working, u" Can't Create"},
        {"the scratch file cannot be created", false, kInsert, 1, Subject::Scratch, u" Can't Create"},
        {"the scratch file's schema block cannot be written", false, kInsert, 2, Subject::Scratch, u" Can't Create"},
        {"the scratch file's records cannot be written", false, kInsert, 3, Subject::TempFileWord, u" Can't Write"},
        {"the scratch file's index cannot be written", false, kInsert, -2, Subject::TempFileWord, u" Can't Write"},
        {"the scratch file cannot take the working file's name", false, kInsert, -1, Subject::Working,
         u" Can't Rename"},
        {"the working file cannot reach the disk", false, kCommit, 1, Subject::Working, u" Can't Write"},
        {"the schedule's second name cannot replace the previous version", false, kCommit, 3, Subject::Schedule,
         u" Can't Rename"},
        {"the working file cannot be created at the commit", true, kCommit, 1, Subject::Working, u" Can't Create"},
        {"the working file cannot be written", true, kCommit, 2, Subject::Working, u" Can't Write"},
        {"the working file cannot be synced", true, kCommit, 5, Subject::Working, u" Can't Write"},
        {"the previous version cannot be replaced", true, kCommit, 7, Subject::Schedule, u" Can't Rename"},
        {"the folder cannot be synced before the schedule is replaced", true, kCommit, -3, Subject::Schedule,
         u" Can't Rename"},
        {"the working file cannot take the schedule's name", true, kCommit, -2, Subject::Schedule, u" Can't Rename"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.why);
        StoreBench bench;

        EXPECT_FALSE(RunFailingAt(bench, c.memoryMode, c.phase, c.step).succeeded);

        // Every expected box carries the caption Temp File, and ElementsAre requires this to be
        // the only box.
        const std::u16string expected = TextOf(bench, c.subject) + std::u16string(c.message) + u" | Temp File";
        EXPECT_THAT(BoxTexts(bench.ui), ElementsAre(expected));
        EXPECT_EQ(bench.Schedule(), kTwoItems);
        // Only a failure during the commit is required to have closed the working copy.
        if (c.phase == kCommit) {
            EXPECT_FALSE(bench.working.IsOpen());
        }
    }
}

TEST(StoreChangeErrors, AFailedRenameAtTheCommitLeavesTheMainStoreClosed)
{
    StoreBench bench;

    // In memory mode, the second-to-last commit step is the working file taking the schedule's
    // name, as in the table above.
    EXPECT_FALSE(RunFailingAt(bench, true, kCommit, -2).succeeded);

    EXPECT_FALSE(bench.main.IsOpen());
}

TEST(StoreChangeErrors, OnceTheScheduleIsReplacedAFolderThatCannotBeSyncedIsNoFailure)
{
    StoreBench bench;

    // The last commit step is the folder sync after the replace; the new schedule with generation
    // 2 stands and no box is shown.
    EXPECT_TRUE(RunFailingAt(bench, true, kCommit, -1).succeeded);

    EXPECT_THAT(bench.ui.boxes, IsEmpty());
    EXPECT_EQ(bench.Schedule(), ScheduleOf({Item(kDay1, "a"), Item(kDay2, "b"), Item(kDay3, "c")}, 2));
    EXPECT_TRUE(bench.main.IsOpen());
}

TEST(StoreChangeErrors, AWorkingCopyThatWasNeverPreparedTakesNoChanges)
{
    StoreBench bench;
    bench.OpenSchedule(kTwoItems);

    // Each of the three calls fails on its own and shows the same read message, which gives three
    // boxes in all.
    EXPECT_FALSE(bench.Insert(Item(kDay2, "b")));
    EXPECT_FALSE(bench.Delete({kDay1, 0, 0, 1}));
    EXPECT_FALSE(bench.working.CommitWorkingCopy());

    EXPECT_THAT(BoxTexts(bench.ui), testing::Each(u"Temp File Can't Read | Temp File"));
    EXPECT_EQ(bench.ui.boxes.size(), 3u);
    EXPECT_EQ(bench.Schedule(), kTwoItems);
}

}  // namespace
}  // namespace dz
