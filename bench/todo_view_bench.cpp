// What the ToDo list costs the views: opening the ToDo view, once with the
// list kept from an earlier draw and once after a change of the schedule
// (the list read afresh), and a month change of the schedule view with its
// ToDo box. Today lies halfway through the larger sample schedule, so that
// some 46 000 of its records come before the list's last day; the smaller
// one lies wholly before it.

#include "view_bench.h"
#include "views/month/render_month.h"
#include "views/schedule/render_schedule.h"
#include "views/schedule/schedule_view_paint.h"
#include "views/todo/render_todo.h"
#include "views/todo/todo_view_paint.h"

#include <benchmark/benchmark.h>

#include <array>

namespace dz::bench {
namespace {

constexpr LocalTime kNow{1997, 1, 1, 9, 0, 0};
constexpr PackedDate kToday = MakePackedDate(1997, 1, 1);

void OpenToDoView(benchmark::State& state, bool afterChange)
{
    const OffscreenApplication application;
    ScheduleOnDisk schedule;
    schedule.Open(SampleSchedule(static_cast<int>(state.range(0))));
    ProgramOnSchedule drawing(schedule, kNow);
    Program& program = drawing.program;
    RenderToDoView(program, kToday, kFreshClientWidth, kFreshViewHeight);
    for (auto _ : state) {
        if (afterChange) program.toDoView.list.readFor.reset();
        DrawToDoView(program, *program.backBuffer, true, false);
        benchmark::DoNotOptimize(program.backBuffer->Image().constBits());
    }
    Require(schedule.ui.boxes == 0, "draw without a message");
}

void OpenToDoViewWithTheListKept(benchmark::State& state) { OpenToDoView(state, false); }
void OpenToDoViewAfterAChange(benchmark::State& state) { OpenToDoView(state, true); }

// The cursor goes back and forth between two months inside both samples.
void TurnTheMonthOfTheScheduleViewWithItsToDoBox(benchmark::State& state)
{
    const OffscreenApplication application;
    ScheduleOnDisk schedule;
    schedule.Open(SampleSchedule(static_cast<int>(state.range(0))));
    ProgramOnSchedule drawing(schedule, kNow);
    Program& program = drawing.program;
    program.settings.ToDoDayDisp = 1;
    constexpr std::array<PackedDate, 2> kDays{MakePackedDate(1951, 3, 10), MakePackedDate(1951, 4, 10)};
    RenderScheduleView(program, kDays[0], kFreshClientWidth, kFreshViewHeight);
    std::size_t turn = 0;
    for (auto _ : state) {
        program.grid.SetGridPackedDate(kDays[++turn % kDays.size()], ShownRows::Six);
        DrawScheduleView(program, *program.backBuffer, ScheduleDraw{});
        benchmark::DoNotOptimize(program.backBuffer->Image().constBits());
    }
    Require(schedule.ui.boxes == 0, "draw without a message");
}

BENCHMARK(OpenToDoViewWithTheListKept)->ArgName("records")->Arg(1000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenToDoViewAfterAChange)->ArgName("records")->Arg(1000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(TurnTheMonthOfTheScheduleViewWithItsToDoBox)
    ->ArgName("records")
    ->Arg(1000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dz::bench
