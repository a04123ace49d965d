// A sync with nothing changed against a `list` of the whole schedule, both
// on 10 000 items (one record each) with a vdir of their 10 000 files: the
// sync reads every record as the list does, and looks at each file's
// status without reading it. Goal: the sync takes at most three times the
// list. Both run in this process, as the tool's commands (a sync that
// reads and writes no calendar file needs no companion); the processes'
// start-up is scripts/bench-sync's.
#include "sample_schedule.h"
#include "tool/calendar/calendar_commands.h"
#include "tool/tool_commands.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

namespace dz::bench {
namespace {

constexpr int kItems = 10'000;

// The schedule with its items, synced once with the vdir beside it.
struct SyncedSchedule {
    ScheduleOnDisk schedule;
    std::string path = schedule.SchedulePath().string();
    std::string vdir = (schedule.scratch.Path() / "vdir").string();

    SyncedSchedule()
    {
        setenv("XDG_CONFIG_HOME", schedule.scratch.Path().c_str(), 1);
        std::filesystem::create_directory(vdir);
        Require(schedule.main.OpenStore(schedule.Paths().schedule, OpenMode::New), "create a schedule");
        Require(schedule.working.PrepareWorkingCopy(true), "prepare the working copy");
        int serial = 1;
        for (const PackedDate day : SampleDays(kItems)) {
            for (int slot = 0; slot < kRecordsPerDay && serial <= kItems; ++slot) {
                ItemRecord item = SampleItem(day, slot);
                item.Serial = static_cast<std::uint32_t>(serial++);
                schedule.InsertItem(item);
            }
        }
        schedule.working.ReserveSerials(kItems);
        Require(schedule.working.CommitWorkingCopy(), "commit the items");
        std::ostringstream out;
        std::ostringstream err;
        Require(RunCalendarCommand({"sync", path, vdir}, out, err) == 0, "sync the schedule first");
        // Once the folder's time lies well behind, a quiet sync remembers it.
        std::this_thread::sleep_for(std::chrono::milliseconds(2100));
        Require(RunCalendarCommand({"sync", path, vdir}, out, err) == 0, "sync the schedule again");
    }
};

SyncedSchedule& Synced()
{
    static SyncedSchedule synced;
    return synced;
}

void ListWholeSchedule(benchmark::State& state)
{
    SyncedSchedule& synced = Synced();
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        Require(RunToolCommand({"list", synced.path}, out, err) == 0, "list");
        benchmark::DoNotOptimize(out.str().size());
    }
}
BENCHMARK(ListWholeSchedule)->Unit(benchmark::kMillisecond);

void SyncNothingChanged(benchmark::State& state)
{
    SyncedSchedule& synced = Synced();
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        Require(RunToolCommand({"sync", synced.path, synced.vdir}, out, err) == 0, "sync");
        Require(out.str() == "0 件送信, 0 件受信, 衝突 0\n", "a sync that moves nothing");
    }
}
BENCHMARK(SyncNothingChanged)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dz::bench
