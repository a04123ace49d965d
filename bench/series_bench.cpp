// Saving a repeating item the way the input screen does: a daily rule over
// one year whose occurrences last two days, 730 records, into an empty
// schedule, with the working copy held in memory or as a file, on the
// calling thread. Each measurement includes the commit and its syncs.

#include "repeat/before_copy.h"
#include "repeat/item_change.h"
#include "repeat/item_occurrences.h"
#include "repeat/repeat_rule.h"
#include "sample_schedule.h"
#include "settings/settings.h"
#include "store/change_runner.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace dz::bench {
namespace {

constexpr int kRecordsInSeries = 730;

ItemRecord TwoDaysEveryDayOfAYear()
{
    RepeatRule rule;
    rule.present = true;
    rule.kind = RepeatKind::Daily;
    rule.interval = 1;
    rule.start = MakePackedDate(2001, 1, 1);
    rule.end = MakePackedDate(2001, 12, 31);
    ItemRecord item = SampleItem(rule.start, 1);
    item.ConsecutiveDays = 2;
    item.RepeatRule = EncodeRepeatRule(rule);
    item.Serial = 0;
    return item;
}

int RecordsIn(ScheduleOnDisk& schedule)
{
    int count = 0;
    schedule.SeekDay(0);
    while (schedule.main.ReadNext()) ++count;
    return count;
}

// Argument: 1 for a working copy in memory, 0 for one in a file.
void StoreSeries(benchmark::State& state)
{
    ScheduleOnDisk schedule;
    Settings settings;
    settings.FileMode = state.range(0) != 0 ? 1 : 0;
    settings.Background = 0;
    ChangeRunner runner{schedule.working, schedule.ui};
    const ItemChangeContext context{schedule.main, schedule.working, runner, schedule.scan,
                                    settings,      schedule.ui,      [] {}};
    const ItemRecord series = TwoDaysEveryDayOfAYear();
    for (auto _ : state) {
        state.PauseTiming();
        schedule.Open(SampleSchedule(0));
        schedule.item = series;
        state.ResumeTiming();
        Require(
            StoreItemWithOccurrences(context, schedule.item, BeforeCopy{}, Occurrences::All, SaveStyle::Interactive),
            "store the series");
    }
    Require(RecordsIn(schedule) == kRecordsInSeries, "find every record of the series");
    state.SetItemsProcessed(state.iterations() * kRecordsInSeries);
}

BENCHMARK(StoreSeries)->ArgName("memory")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace dz::bench
