// A search for a text that no record holds: FindItem walks every record of
// the schedule, title, location and memo, and says nothing was found.

#include "sample_schedule.h"

#include "calendar/calendar_grid.h"
#include "find/find_item.h"
#include "settings/settings.h"

#include <benchmark/benchmark.h>

namespace dz::bench {
namespace {

void FindWithoutMatch(benchmark::State& state)
{
    const int records = static_cast<int>(state.range(0));
    ScheduleOnDisk schedule;
    schedule.Open(SampleSchedule(records));
    Settings settings;
    settings.FindText = u"Dentist";
    CalendarGrid grid;
    const FindPlace place{{}, false, FindFilter::None, ShownRows::Five};
    for (auto _ : state) {
        const auto found = FindItem(FindMode::FromStart, place, settings,
                                    {schedule.main, schedule.item, schedule.codePage, schedule.ui, grid});
        Require(!found, "find nothing");
    }
    Require(schedule.ui.boxes == static_cast<int>(state.iterations()), "say that nothing was found");
}

BENCHMARK(FindWithoutMatch)->ArgName("records")->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dz::bench
