// A full draw of the schedule view of one busy day, as every redraw of the
// view makes it: the day list read from the schedule, the hour graph, the
// rows and the two small calendars with their underlines. The store reads
// only the shown day's records and one seek per calendar day, so a large
// schedule should cost little more than a small one.

#include "view_bench.h"
#include "views/month/render_month.h"
#include "views/schedule/render_schedule.h"
#include "views/schedule/schedule_view_paint.h"

#include <benchmark/benchmark.h>

namespace dz::bench {
namespace {

// A day inside both sample schedules, filled up to the list's 128 entries.
constexpr PackedDate kBusyDay = MakePackedDate(1951, 1, 15);

void DrawScheduleViewOfBusyDay(benchmark::State& state)
{
    const OffscreenApplication application;
    ScheduleOnDisk schedule;
    schedule.Open(SampleSchedule(static_cast<int>(state.range(0))));
    AddBusyDay(schedule, kBusyDay, kSampleSerial + 1);
    ProgramOnSchedule drawing(schedule);
    Program& program = drawing.program;
    RenderScheduleView(program, kBusyDay, kFreshClientWidth, kFreshViewHeight);
    Require(program.dayLists.lists[0].EntryCount() == kDayListCapacity, "a full day list");

    for (auto _ : state) {
        DrawScheduleView(program, *program.backBuffer, ScheduleDraw{});
        benchmark::DoNotOptimize(program.backBuffer->Image().constBits());
    }
    Require(schedule.ui.boxes == 0, "draw without a message");
}

BENCHMARK(DrawScheduleViewOfBusyDay)->ArgName("records")->Arg(1000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dz::bench
