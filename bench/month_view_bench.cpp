// A full paint of the month view, as every redraw of the view makes it: 35
// day lookups in the schedule and the drawing of the whole view. The store
// reads only each shown day's records, so a large schedule should cost
// little more than a small one.

#include "platform/system_clock.h"
#include "program/program.h"
#include "sample_schedule.h"
#include "tool/headless_seams.h"
#include "views/month/month_view_paint.h"
#include "views/month/render_month.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace dz::bench {
namespace {

// Every shown day of January 1951 holds sample records in both schedules.
constexpr PackedDate kShownDay = MakePackedDate(1951, 1, 15);

void PaintMonthViewOfSchedule(benchmark::State& state)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int argc = 1;
    char name[] = "month_view_bench";
    char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);

    ScheduleOnDisk schedule;
    schedule.Open(SampleSchedule(static_cast<int>(state.range(0))));
    SystemClock clock;
    NoSettingsBackend settingsBackend;
    NoClipboard clipboard;
    Program program{{clock, schedule.ui, settingsBackend, schedule.codePage, schedule.files, schedule.dialogs,
                     clipboard}};
    program.settings.AppFileDir = schedule.folder;
    program.settings.AppFileName = schedule.name;
    Require(program.store.OpenStore(schedule.Paths().schedule, OpenMode::Open), "open the schedule");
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
