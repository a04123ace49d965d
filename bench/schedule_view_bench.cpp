// A full draw of the schedule view of one busy day, as every redraw of the
// view makes it: the day list read from the schedule, the hour graph, the
// rows and the two small calendars with their underlines. The store reads
// only the shown day's records and one seek per calendar day, so a large
// schedule should cost little more than a small one.

#include "platform/system_clock.h"
#include "program/program.h"
#include "sample_schedule.h"
#include "tool/headless_seams.h"
#include "views/month/render_month.h"
#include "views/schedule/render_schedule.h"
#include "views/schedule/schedule_view_paint.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace dz::bench {
namespace {

// A day inside both sample schedules, filled up to the list's 128 entries.
constexpr PackedDate kBusyDay = MakePackedDate(1951, 1, 15);
constexpr int kBusyItems = 128;

// The busy day's items, every seven minutes from midnight, each an hour long.
void AddBusyDay(ScheduleOnDisk& schedule)
{
    Require(schedule.working.PrepareWorkingCopy(true), "prepare the working copy");
    for (int i = 0; i < kBusyItems; ++i) {
        ItemRecord item = SampleItem(kBusyDay, 1);
        item.StartTime = static_cast<std::uint16_t>(MinutesToTime(7 * i));
        item.EndTime = static_cast<std::uint16_t>(MinutesToTime(7 * i + 60));
        item.Serial = kSampleSerial + 1 + static_cast<std::uint32_t>(i);
        schedule.InsertItem(item);
    }
    Require(schedule.working.CommitWorkingCopy(), "commit the busy day");
}

void DrawScheduleViewOfBusyDay(benchmark::State& state)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int argc = 1;
    char name[] = "schedule_view_bench";
    char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);

    ScheduleOnDisk schedule;
    schedule.Open(SampleSchedule(static_cast<int>(state.range(0))));
    AddBusyDay(schedule);
    SystemClock clock;
    NoSettingsBackend settingsBackend;
    NoClipboard clipboard;
    Program program{{clock, schedule.ui, settingsBackend, schedule.codePage, schedule.files, schedule.dialogs,
                     clipboard}};
    program.settings.AppFileDir = schedule.folder;
    program.settings.AppFileName = schedule.name;
    Require(program.store.OpenStore(schedule.Paths().schedule, OpenMode::Open), "open the schedule");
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
