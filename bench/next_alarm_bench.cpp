// The alarm scan on a schedule that holds no alarm, looked for from its
// first day: every record from there to the end is looked at. The goal is
// that 100 000 records cost little more than 1 000.

#include "sample_schedule.h"

#include "alarm/alarm_scan_store.h"
#include "alarm/next_alarm.h"
#include "seams/clock.h"

#include <benchmark/benchmark.h>

namespace dz::bench {
namespace {

// The first minute of the sample schedule's first day, standing still.
class FirstDayClock final : public Clock {
public:
    LocalTime Now() const override { return {YearOf(kFirstDay), MonthOf(kFirstDay), DayOf(kFirstDay), 0, 0, 0}; }
    std::uint64_t TickCount() const override { return 0; }
};

void NextAlarmWithoutAlarms(benchmark::State& state)
{
    ScheduleOnDisk schedule;
    schedule.Open(SampleSchedule(static_cast<int>(state.range(0))));
    AlarmScanStore scan(schedule.main);
    const FirstDayClock clock;
    for (auto _ : state) Require(!FindNextAlarm(scan, clock), "find no alarm");
    Require(schedule.ui.boxes == 0, "read every record");
}

BENCHMARK(NextAlarmWithoutAlarms)->ArgName("records")->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dz::bench
