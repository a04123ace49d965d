/*
 * Tests ChangeRunner, which runs a change to the working copy either on a background thread or in
 * the foreground under the wait cursor. While a background run is pending, the runner reports busy
 * with its serial and refuses other changes with a beep. The main thread calls Poll until it
 * returns true; that call commits a successful run and shows the run's boxes on the polling
 * thread. Setting AbortRequested and calling WaitForEnd ends a run without committing it or
 * showing its boxes.
 */
#include "store/change_runner.h"

#include "store/store_bench.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace dz {
namespace {

using namespace store_test;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::uint32_t kBusySerial = 7;

// Passes everything on to a FakeUi and notes the thread each box came from.
// While a box is open it can run what a real box's event loop would, such as
// the window's timer.
class ThreadNotingUi final : public Ui {
public:
    explicit ThreadNotingUi(FakeUi& inner) : inner_(inner) {}

    MessageAnswer MessageBox(std::u16string_view text, std::u16string_view caption, MessageButtons buttons,
                             MessageIcon icon) override
    {
        threads.push_back(std::this_thread::get_id());
        // whileOpen runs before the inner box answers. It stands in for a timer tick that calls
        // Poll while the box is still on screen.
        if (whileOpen) whileOpen();
        return inner_.MessageBox(text, caption, buttons, icon);
    }
    void Beep(BeepKind kind) override { inner_.Beep(kind); }
    void SetWaitCursor(bool on) override { inner_.SetWaitCursor(on); }

    std::vector<std::thread::id> threads;
    std::function<void()> whileOpen;

private:
    FakeUi& inner_;
};

class StoreBackground : public testing::Test {
protected:
    void SetUp() override { bench.OpenSchedule(before); }

    // Prepares the working copy and the record an insert writes, as the
    // main thread does before a run starts.
    void PrepareInsert(bool memoryMode)
    {
        ASSERT_TRUE(bench.working.PrepareWorkingCopy(memoryMode));
        bench.main.RecordBuffer() = EncodeRecord(added);
        bench.AimScanAt(KeyOf(added));
    }

    ChangeRunner::Run InsertThen(std::function<void()> afterInsert)
    {
        // The run succeeds only if the insert succeeded and no abort had been requested by the
        // time afterInsert returned. afterInsert lets a test hold the run open or sample state in
        // the middle of the run.
        return [this, afterInsert](const std::atomic<bool>& abortRequested) {
            const bool inserted = bench.working.InsertRecord();
            afterInsert();
            return inserted && !abortRequested;
        };
    }

    // The first step that changes the disk after preparing: creating X.$$$
    // in a file-mode insert, or X.tmp in a memory-mode commit.
    void FailTheNextDiskStep()
    {
        bench.files.fault = FaultInjectingFileSystem::Fault::FailStep;
        // Fault steps are counted from the steps already taken, so steps + 1 makes the very next
        // disk step fail.
        bench.files.faultStep = bench.files.steps + 1;
    }

    // Poll gives true once for a run that has ended. This loop spins on the test thread, yielding,
    // until it gets that true.
    void PollUntilTheRunEnds()
    {
        while (!runner.Poll()) std::this_thread::yield();
    }

    StoreBench bench;
    // The wrapper records into bench.ui, so box and beep checks read bench.ui while thread checks
    // read ui.
    ThreadNotingUi ui{bench.ui};
    ChangeRunner runner{bench.working, ui};
    const ItemRecord added = Item(kDay2, "added");
    const Bytes before = ScheduleOf({Item(kDay1, "first")});
};

TEST_F(StoreBackground, PollCommitsARunThatHasEnded)
{
    PrepareInsert(true);
    std::promise<void> release;
    // The shared future is copied into the run so that the run can block on the other thread until
    // release is set.
    std::shared_future<void> released = release.get_future().share();

    runner.StartInBackground(InsertThen([released] { released.wait(); }), kBusySerial);
    EXPECT_TRUE(runner.SaveInProgress);
    EXPECT_FALSE(runner.Poll());
    EXPECT_TRUE(runner.IsBusyWith(kBusySerial));
    EXPECT_FALSE(runner.IsBusyWith(kBusySerial + 1));
    // The schedule on disk stays as it was until a Poll sees the run end.
    EXPECT_EQ(bench.Schedule(), before);
    release.set_value();
    PollUntilTheRunEnds();

    EXPECT_FALSE(runner.SaveInProgress);
    EXPECT_FALSE(runner.IsBusyWith(kBusySerial));
    EXPECT_EQ(runner.BusySerial(), 0u);
    EXPECT_TRUE(runner.RunSucceeded);
    EXPECT_EQ(bench.Schedule(), ScheduleOf({Item(kDay1, "first"), added}, 2));
    EXPECT_THAT(bench.AllTitles(), ElementsAre("first", "added"));
    // An ended run is reported only once, so a later Poll with nothing running gives false.
    EXPECT_FALSE(runner.Poll());
}

TEST_F(StoreBackground, ChangesAreRefusedWithABeepUntilTheRunIsSeenToEnd)
{
    PrepareInsert(true);
    // Before any run, nothing is refused and nothing beeps. The single beep expected below
    // therefore comes from the call made during the run.
    EXPECT_FALSE(runner.RefusedWhileBusy());

    runner.StartInBackground(InsertThen([] {}), kBusySerial);
    EXPECT_TRUE(runner.RefusedWhileBusy());
    PollUntilTheRunEnds();
    EXPECT_FALSE(runner.RefusedWhileBusy());

    EXPECT_THAT(bench.ui.beeps, ElementsAre(BeepKind::Refusal));
}

TEST_F(StoreBackground, ClosingDuringARunWaitsForItAndCommitsNothing)
{
    PrepareInsert(true);
    std::promise<void> inserted;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    runner.StartInBackground(InsertThen([&inserted, released] {
                                 inserted.set_value();
                                 released.wait();
                             }),
                             kBusySerial);
    // Waiting for the insert makes the abort land in the middle of the run, after the working copy
    // has changed.
    inserted.get_future().wait();

    runner.AbortRequested = true;
    release.set_value();
    runner.WaitForEnd();

    EXPECT_FALSE(runner.SaveInProgress);
    EXPECT_EQ(runner.BusySerial(), 0u);
    EXPECT_FALSE(runner.RunSucceeded);
    // The aborted run returns false, so neither the schedule nor a previous copy of it is written.
    EXPECT_EQ(bench.Schedule(), before);
    EXPECT_FALSE(store_test::FileExists(bench.Paths().previous));
}

TEST_F(StoreBackground, ARunsMessageBoxesAreShownByTheThreadThatPolls)
{
    PrepareInsert(false);
    FailTheNextDiskStep();

    runner.StartInBackground(InsertThen([] {}), kBusySerial);
    PollUntilTheRunEnds();

    EXPECT_THAT(BoxTexts(bench.ui), ElementsAre(FirstScratchPath(bench.Paths()) + u" Can't Create | Temp File"));
    // The failing run's box must come from this, the polling thread, and never from the run's own
    // thread.
    EXPECT_THAT(ui.threads, Each(std::this_thread::get_id()));
    EXPECT_FALSE(runner.RunSucceeded);
    EXPECT_EQ(bench.Schedule(), before);
}

TEST_F(StoreBackground, ATimerTickWhileARunsBoxIsOpenDoesNotShowItAgain)
{
    PrepareInsert(false);
    FailTheNextDiskStep();
    // A Poll made from inside the open box must not report the run again, so the box appears once.
    ui.whileOpen = [this] { EXPECT_FALSE(runner.Poll()); };

    runner.StartInBackground(InsertThen([] {}), kBusySerial);
    PollUntilTheRunEnds();

    EXPECT_EQ(bench.ui.boxes.size(), 1u);
    EXPECT_FALSE(runner.SaveInProgress);
}

TEST_F(StoreBackground, ATimerTickWhileTheCommitShowsAFailureDoesNotTakeTheRunAgain)
{
    PrepareInsert(true);
    FailTheNextDiskStep();
    ui.whileOpen = [this] { EXPECT_FALSE(runner.Poll()); };

    runner.StartInBackground(InsertThen([] {}), kBusySerial);
    PollUntilTheRunEnds();

    // In memory mode the failing step is the commit that Poll performs. The box therefore names
    // the working file rather than the scratch file.
    EXPECT_THAT(BoxTexts(bench.ui), ElementsAre(FirstWorkingPath(bench.Paths()) + u" Can't Create | Temp File"));
    EXPECT_FALSE(runner.SaveInProgress);
    EXPECT_EQ(bench.Schedule(), before);
}

TEST_F(StoreBackground, ClosingAnswersARunsMessageBoxesUnseen)
{
    PrepareInsert(false);
    FailTheNextDiskStep();

    runner.StartInBackground(InsertThen([] {}), kBusySerial);
    // Abort is set straight after the start, so the run's failure box is answered without ever
    // reaching the fake UI.
    runner.AbortRequested = true;
    runner.WaitForEnd();

    EXPECT_THAT(bench.ui.boxes, IsEmpty());
    EXPECT_FALSE(runner.SaveInProgress);
    EXPECT_EQ(bench.Schedule(), before);
}

TEST_F(StoreBackground, AForegroundRunGoesOnUnderTheWaitCursorAndCommits)
{
    PrepareInsert(true);
    bool cursorDuringRun = false;

    // The wait cursor is sampled inside the run to show that it is on while the run goes and off
    // afterwards.
    EXPECT_TRUE(runner.RunInForeground(InsertThen([&] { cursorDuringRun = bench.ui.waitCursor; })));

    EXPECT_TRUE(cursorDuringRun);
    EXPECT_FALSE(bench.ui.waitCursor);
    EXPECT_THAT(bench.AllTitles(), ElementsAre("first", "added"));
}

TEST_F(StoreBackground, AFailedForegroundRunCommitsNothing)
{
    PrepareInsert(true);

    EXPECT_FALSE(runner.RunInForeground([](const std::atomic<bool>&) { return false; }));

    EXPECT_FALSE(bench.ui.waitCursor);
    EXPECT_EQ(bench.Schedule(), before);
    EXPECT_THAT(bench.AllTitles(), ElementsAre("first"));
}

}  // namespace
}  // namespace dz
