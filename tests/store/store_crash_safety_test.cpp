#include "store/store_bench.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace dz {
namespace {

using namespace store_test;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Fault = FaultInjectingFileSystem::Fault;

enum class Operation { CommitInMemory, CommitAsAFile, Undo };

// What the file system can do besides renaming: hard links, and the swap of
// two names in one step (RENAME_EXCHANGE).
enum class Disk { LinksAndExchange, LinksOnly, Neither };

using CrashCase = std::tuple<Operation, Disk>;

// Three versions of the schedule: the one before the last change (the
// starting .prv), the current one, and the one a commit makes of it.
const Bytes kOlder = ScheduleOf({Item(kDay1, "older")});
const Bytes kCurrent = ScheduleOf({Item(kDay1, "older"), Item(kDay3, "current")}, 2);
// Saved after the interrupted operation, once in each mode; it sorts last.
const ItemRecord kFollowUp = Item(kDay3, "follow-up", 1, kNine, 9);

// The disk before and after the operation, with the schedule S and its
// previous version P.
struct Versions {
    Bytes oldSchedule;
    Bytes newSchedule;
    Bytes oldPrevious;
    Bytes newPrevious;
};

bool OpensCleanly(const std::u16string& path)
{
    StoreBench reader;
    return reader.main.OpenStore(path, OpenMode::Open) && reader.ui.boxes.empty();
}

std::vector<std::string> TitlesOf(const std::u16string& path)
{
    StoreBench reader;
    EXPECT_TRUE(reader.main.OpenStore(path, OpenMode::Open));
    return reader.AllTitles();
}

// Whatever a crash or failure left behind (a second name of the schedule
// among its working files, the lock file), the next save adds its record
// to the schedule as it stands and keeps that as the previous version;
// made by another program, it finds the lock free and removes the working
// files that were left.
void ExpectTheNextSaveToWork(StoreBench& bench, bool memoryMode)
{
    SCOPED_TRACE(memoryMode ? "the next save in memory, by the same program" : "the next save by another program");
    const RelatedPaths paths = bench.Paths();
    const Bytes before = FileBytes(paths.schedule);
    std::vector<std::string> titles = TitlesOf(paths.schedule);
    titles.push_back("follow-up");
    ASSERT_TRUE(bench.main.OpenStore(paths.schedule, OpenMode::Open));

    if (memoryMode) {
        ASSERT_TRUE(bench.working.PrepareWorkingCopy(memoryMode));
        ASSERT_TRUE(bench.Insert(kFollowUp));
        ASSERT_TRUE(bench.working.CommitWorkingCopy());
    } else {
        SecondWriter other(bench);
        ASSERT_TRUE(other.Add(kFollowUp));
        EXPECT_THAT(other.ui.boxes, IsEmpty());
        ASSERT_TRUE(bench.main.OpenStore(paths.schedule, OpenMode::Open));
    }

    EXPECT_EQ(bench.AllTitles(), titles);
    EXPECT_EQ(FileBytes(paths.previous), before);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(OnDisk(bench.folder)))
        names.push_back(entry.path().filename().string());
    EXPECT_THAT(names, UnorderedElementsAre(".plan.adb.lock", "plan.adb", "plan.adb.prv"));
}

class StoreCrashSafety : public testing::TestWithParam<CrashCase> {
protected:
    // Sets the disk up, runs the operation with the fault placed `step`
    // steps into it, and returns whether it succeeded. Every rename into the
    // schedule's or the previous version's name is checked for synced content.
    bool Run(StoreBench& bench, Fault fault, int step)
    {
        WriteFile(bench.Paths().schedule, kCurrent);
        WriteFile(bench.Paths().previous, kOlder);
        EXPECT_TRUE(bench.main.OpenStore(bench.Paths().schedule, OpenMode::Open));
        bench.files.linksUnsupported = std::get<Disk>(GetParam()) == Disk::Neither;
        bench.files.exchangeUnsupported = std::get<Disk>(GetParam()) != Disk::LinksAndExchange;
        bench.files.guardedNames = {OnDisk(bench.Paths().schedule), OnDisk(bench.Paths().previous)};
        if (std::get<Operation>(GetParam()) == Operation::Undo) {
            Arm(bench, fault, step);
            return bench.main.SwapWithPrevious();
        }
        const bool memoryMode = std::get<Operation>(GetParam()) == Operation::CommitInMemory;
        EXPECT_TRUE(bench.working.PrepareWorkingCopy(memoryMode));
        EXPECT_TRUE(bench.Insert(kAdded));
        Arm(bench, fault, step);
        return bench.working.CommitWorkingCopy();
    }

    void Arm(StoreBench& bench, Fault fault, int step)
    {
        bench.files.fault = fault;
        bench.files.faultStep = bench.files.steps + step;
        stepsBefore_ = bench.files.steps;
    }

    Versions Expected() const
    {
        if (std::get<Operation>(GetParam()) == Operation::Undo) return {kCurrent, kOlder, kOlder, kCurrent};
        return {kCurrent, ScheduleOf({Item(kDay1, "older"), kAdded, Item(kDay3, "current")}, 3), kOlder, kCurrent};
    }

    // Disk-changing steps taken before the operation began.
    int stepsBefore_ = 0;
};

TEST_P(StoreCrashSafety, AtEveryStepTheScheduleAndItsPreviousVersionHoldTheOldOrTheNewContent)
{
    const Versions versions = Expected();
    StoreBench clean;
    ASSERT_TRUE(Run(clean, Fault::None, 0));
    ASSERT_EQ(clean.Schedule(), versions.newSchedule);
    ASSERT_EQ(clean.Previous(), versions.newPrevious);
    const int steps = clean.files.steps - stepsBefore_;

    for (const Fault fault : {Fault::FailStep, Fault::CrashAtStep}) {
        for (int step = 1; step <= steps; ++step) {
            SCOPED_TRACE(testing::Message() << (fault == Fault::FailStep ? "failing" : "crashing at") << " step "
                                            << step << " of " << steps);
            StoreBench bench;
            Run(bench, fault, step);

            const RelatedPaths paths = bench.Paths();
            ASSERT_TRUE(OpensCleanly(paths.schedule));
            ASSERT_TRUE(OpensCleanly(paths.previous));
            const Bytes schedule = FileBytes(paths.schedule);
            const Bytes previous = FileBytes(paths.previous);
            EXPECT_TRUE(schedule == versions.oldSchedule || schedule == versions.newSchedule);
            EXPECT_TRUE(previous == versions.oldPrevious || previous == versions.newPrevious);
            if (schedule == versions.newSchedule) {
                EXPECT_EQ(previous, versions.newPrevious);
            }
            EXPECT_THAT(bench.files.unsyncedRenames, IsEmpty());

            bench.files.fault = Fault::None;
            bench.ui.boxes.clear();
            ExpectTheNextSaveToWork(bench, false);
            ExpectTheNextSaveToWork(bench, true);
            EXPECT_THAT(BoxTexts(bench.ui), IsEmpty());
        }
    }
}

std::string NameOf(const testing::TestParamInfo<CrashCase>& info)
{
    const char* operations[] = {"CommitInMemory", "CommitAsAFile", "Undo"};
    const char* disks[] = {"", "WithoutExchange", "WithoutLinksOrExchange"};
    return std::string(operations[static_cast<int>(std::get<Operation>(info.param))]) +
           disks[static_cast<int>(std::get<Disk>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Store, StoreCrashSafety,
                         testing::Combine(testing::Values(Operation::CommitInMemory, Operation::CommitAsAFile,
                                                          Operation::Undo),
                                          testing::Values(Disk::LinksAndExchange, Disk::LinksOnly, Disk::Neither)),
                         NameOf);

}  // namespace
}  // namespace dz
