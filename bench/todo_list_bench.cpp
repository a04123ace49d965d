// The ToDo list as every draw of the ToDo view (and of the schedule view
// with its ToDo box) builds it: the schedule read from its first record, so
// that overdue items are found, up to ToDoRange days after today. Its cost
// grows with the records before that limit.

#include "day_list/todo_list.h"
#include "sample_schedule.h"

#include <benchmark/benchmark.h>

namespace dz::bench {
namespace {

// Halfway through the larger sample schedule, which ends in 2042.
constexpr PackedDate kToday = MakePackedDate(1997, 1, 1);

void BuildToDoListOfSampleSchedule(benchmark::State& state)
{
    ScheduleOnDisk schedule;
    schedule.Open(SampleSchedule(static_cast<int>(state.range(0))));
    const ToDoRequest request{.today = kToday, .range = 15};
    ToDoList list;
    for (auto _ : state) {
        BuildToDoList({schedule.main, schedule.item, schedule.codePage}, request, list);
        benchmark::DoNotOptimize(list.ToDoCount);
    }
    Require(schedule.ui.boxes == 0, "read without a message");
}

BENCHMARK(BuildToDoListOfSampleSchedule)->ArgName("records")->Arg(1000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dz::bench
