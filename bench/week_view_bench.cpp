// A full draw of the week view of a busy week, as every paint of the view
// makes it: seven day lists read from the schedule and all seven columns
// with the time column drawn. The store reads only the shown days' records,
// so a large schedule should cost little more than a small one.

#include "view_bench.h"
#include "views/month/render_month.h"
#include "views/week/render_week.h"
#include "views/week/week_view_paint.h"
#include "views/week/week_view_state.h"

#include <benchmark/benchmark.h>

namespace dz::bench {
namespace {

// The week of 14 to 20 January 1951, inside both sample schedules; every
// day filled up to the list's 128 entries.
constexpr PackedDate kBusySunday = MakePackedDate(1951, 1, 14);

void DrawWeekViewOfBusyWeek(benchmark::State& state)
{
    const OffscreenApplication application;
    ScheduleOnDisk schedule;
    schedule.Open(SampleSchedule(static_cast<int>(state.range(0))));
    for (int day = 0; day < kWeekDays; ++day)
        AddBusyDay(schedule, static_cast<PackedDate>(kBusySunday + day),
                   kSampleSerial + 1 + static_cast<std::uint32_t>(day * kBusyItems));
    ProgramOnSchedule drawing(schedule);
    Program& program = drawing.program;
    RenderWeekView(program, kBusySunday + 3, kFreshClientWidth, kFreshViewHeight);
    for (const DayList& list : program.dayLists.lists)
        Require(list.EntryCount() == kDayListCapacity, "a full day list on every day");

    WeekViewState week;
    for (auto _ : state) {
        DrawWeekView(program, week, *program.backBuffer, WeekDraw::Rebuild, true);
        benchmark::DoNotOptimize(program.backBuffer->Image().constBits());
    }
    Require(schedule.ui.boxes == 0, "draw without a message");
}

BENCHMARK(DrawWeekViewOfBusyWeek)->ArgName("records")->Arg(1000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dz::bench
