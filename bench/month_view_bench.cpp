// A full paint of the month view, as every redraw of the view makes it: 35
// day lookups in the schedule and the drawing of the whole view. The store
// reads only each shown day's records, so a large schedule should cost
// little more than a small one.

#include "view_bench.h"
#include "views/month/month_view_paint.h"
#include "views/month/render_month.h"

#include <benchmark/benchmark.h>

namespace dz::bench {
namespace {

// Every shown day of January 1951 holds sample records in both schedules.
constexpr PackedDate kShownDay = MakePackedDate(1951, 1, 15);

void PaintMonthViewOfSchedule(benchmark::State& state)
{
    const OffscreenApplication application;
    ScheduleOnDisk schedule;
    schedule.Open(SampleSchedule(static_cast<int>(state.range(0))));
    ProgramOnSchedule drawing(schedule);
    Program& program = drawing.program;
    RenderMonthView(program, kShownDay, kFreshClientWidth, kFreshViewHeight);

    for (auto _ : state) {
        PaintMonthView(program, *program.backBuffer);
        benchmark::DoNotOptimize(program.backBuffer->Image().constBits());
    }
    Require(schedule.ui.boxes == 0, "paint without a message");
}

BENCHMARK(PaintMonthViewOfSchedule)->ArgName("records")->Arg(100)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dz::bench
