#include "store/store_bench.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace dz {
namespace {

using namespace store_test;
using testing::IsEmpty;
using Fault = FaultInjectingFileSystem::Fault;

enum class Operation { CommitInMemory, CommitAsAFile, Undo };

struct CrashCase {
    Operation operation;
    bool linksAndExchange;  // whether the file system can link and exchange names
};

// Three versions of the schedule: the one before the last change (the
// starting .prv), the current one, and the one a commit makes of it.
const Bytes kOlder = ScheduleOf({Item(kDay1, "older")});
const Bytes kCurrent = ScheduleOf({Item(kDay1, "older"), Item(kDay3, "current")}, 2);
const ItemRecord kAdded = Item(kDay2, "added");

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
        bench.files.linksUnsupported = !GetParam().linksAndExchange;
        bench.files.exchangeUnsupported = !GetParam().linksAndExchange;
        bench.files.guardedNames = {OnDisk(bench.Paths().schedule), OnDisk(bench.Paths().previous)};
        if (GetParam().operation == Operation::Undo) {
            Arm(bench, fault, step);
            return bench.main.SwapWithPrevious();
        }
        const bool memoryMode = GetParam().operation == Operation::CommitInMemory;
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
        if (GetParam().operation == Operation::Undo) return {kCurrent, kOlder, kOlder, kCurrent};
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
        }
    }
}

std::string NameOf(const testing::TestParamInfo<CrashCase>& info)
{
    const char* operations[] = {"CommitInMemory", "CommitAsAFile", "Undo"};
    return std::string(operations[static_cast<int>(info.param.operation)]) +
           (info.param.linksAndExchange ? "" : "WithoutLinksOrExchange");
}

INSTANTIATE_TEST_SUITE_P(Store, StoreCrashSafety,
                         testing::Values(CrashCase{Operation::CommitInMemory, true},
                                         CrashCase{Operation::CommitAsAFile, true}, CrashCase{Operation::Undo, true},
                                         CrashCase{Operation::CommitInMemory, false},
                                         CrashCase{Operation::CommitAsAFile, false},
                                         CrashCase{Operation::Undo, false}),
                         NameOf);

}  // namespace
}  // namespace dz
