// Looking up one day: SeekKey to its first record, then ReadNext until a
// record of another day comes, as the day views read the schedule.

#include "sample_schedule.h"

#include <benchmark/benchmark.h>

namespace dz::bench {
namespace {

// Days are visited in a scattered order, a prime step apart, so that
// neither the index search nor the file reads see the same place twice
// in a row.
constexpr std::size_t kDayStep = 7919;

void LookUpOneDay(benchmark::State& state)
{
    const int records = static_cast<int>(state.range(0));
    ScheduleOnDisk schedule;
    schedule.Open(SampleSchedule(records));
    const std::vector<PackedDate> days = SampleDays(records);
    std::size_t next = 0;
    for (auto _ : state) {
        const PackedDate day = days[next];
        next = (next + kDayStep) % days.size();
        schedule.SeekDay(day);
        int read = 0;
        while (schedule.main.ReadNext() && schedule.item.KeyDate == day) ++read;
        Require(read > 0, "read the records of the day");
    }
}

BENCHMARK(LookUpOneDay)->ArgName("records")->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dz::bench
