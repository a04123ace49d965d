// Saving one new item into a large schedule, fsyncs included, beside the
// plain copy of the same file with cp, which is the yardstick for it.

#include "sample_schedule.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace dz::bench {
namespace {

constexpr int kLargeSchedule = 100'000;

// Prepare in memory, insert one record, commit: the saved schedule grows by
// that record each time, a few kilobytes over a whole run.
void CommitOneInsert(benchmark::State& state)
{
    ScheduleOnDisk schedule;
    schedule.Open(SampleSchedule(kLargeSchedule));
    const std::vector<PackedDate> days = SampleDays(kLargeSchedule);
    const ItemRecord added = SampleItem(days[days.size() / 2], 1);
    for (auto _ : state) {
        Require(schedule.working.PrepareWorkingCopy(true), "prepare the working copy");
        schedule.InsertItem(added);
        Require(schedule.working.CommitWorkingCopy(), "commit");
    }
    state.counters["file_bytes"] = static_cast<double>(schedule.Bytes().size());
}

// What the shell's sync is asked to write back after the copy: everything
// on the machine (plain "sync") or only the copy ("sync FILE", an fsync).
enum class SyncScope { Everything, TheCopy };

// The same file copied by cp through the shell, then synced.
void CopyWithCp(benchmark::State& state, SyncScope scope)
{
    ScheduleOnDisk schedule;
    schedule.Open(SampleSchedule(kLargeSchedule));
    const std::string copy = "'" + (schedule.scratch.Path() / "copy.adb").string() + "'";
    const std::string command = "cp '" + schedule.SchedulePath().string() + "' " + copy + " && sync" +
                                (scope == SyncScope::TheCopy ? " " + copy : "");
    for (auto _ : state) Require(std::system(command.c_str()) == 0, command.c_str());
}

BENCHMARK(CommitOneInsert)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(CopyWithCp, then_sync, SyncScope::Everything)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(CopyWithCp, then_sync_copy, SyncScope::TheCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace dz::bench
