// Exporting a schedule of 5 000 items as a CSV file and as a calendar file,
// and importing each into an empty schedule as one change.

#include "sample_schedule.h"

#include "exchange/calendar_events.h"
#include "exchange/calendar_export.h"
#include "exchange/calendar_import.h"
#include "exchange/csv_export.h"
#include "exchange/csv_import.h"
#include "exchange/range_filter.h"
#include "exchange/store_imported_items.h"
#include "platform/ical_calendar_store.h"
#include "repeat/item_change.h"
#include "settings/settings.h"
#include "store/change_runner.h"

#include <benchmark/benchmark.h>

namespace dz::bench {
namespace {

// Every export and import below checks that exactly this many items went through, and
// SetItemsProcessed multiplies the iteration count by it.
constexpr int kItems = 5000;
// One fixed stamp for every IcalCalendarStore, so the calendar file built for ImportIcs and the
// ones built inside ExportIcs all carry the same stamp.
constexpr const char* kStamp = "20261216T120000Z";

// Only afterChecked is set before ComputeInterval works out the rest; ExportToCalendar's count
// check confirms that this filter lets all kItems records through.
RangeFilter Everything()
{
    RangeFilter filter;
    filter.afterChecked = true;
    ComputeInterval(filter);
    return filter;
}

// The sample schedule's items, opened as the schedule.
struct FullSchedule {
    // SampleSchedule keeps one built file per size, so every FullSchedule of kItems records reuses
    // the same bytes and only writes and opens them.
    FullSchedule() { schedule.Open(SampleSchedule(kItems)); }
    ScheduleOnDisk schedule;
};

// Built once, outside any timed loop; the schedule folder goes away on return and only the
// exported bytes are kept.
std::string CsvFile()
{
    FullSchedule full;
    const std::optional<std::string> bytes = CsvExportBytes(full.schedule.main, full.schedule.item, Everything(),
                                                            full.schedule.codePage, TimeStyle::TwentyFourHour);
    Require(bytes.has_value(), "export the CSV file");
    return *bytes;
}

std::string CalendarFile()
{
    FullSchedule full;
    IcalCalendarStore calendar(kStamp);
    Require(ExportToCalendar(full.schedule.main, full.schedule.item, Everything(), full.schedule.codePage, calendar) ==
                kItems,
            "export the calendar file");
    return calendar.Text();
}

// An empty schedule that the program's item changes can store into.
struct EmptySchedule {
    // OpenMode::New gives each import a store with no records, so the count checks after
    // StoreImportedItems cannot be thrown off by an earlier iteration's items.
    EmptySchedule() { Require(schedule.main.OpenStore(schedule.Paths().schedule, OpenMode::New), "create"); }

    ScheduleOnDisk schedule;
    Settings settings;
    // The runner and the context refer to schedule and settings, so these members must stay
    // declared after them to be constructed in the right order.
    ChangeRunner runner{schedule.working, schedule.ui};
    ItemChangeContext context{schedule.main, schedule.working, runner, schedule.scan, settings, schedule.ui, [] {}};
};

void ExportCsv(benchmark::State& state)
{
    FullSchedule full;
    for (auto _ : state) {
        const std::optional<std::string> bytes = CsvExportBytes(full.schedule.main, full.schedule.item, Everything(),
                                                                full.schedule.codePage, TimeStyle::TwentyFourHour);
        Require(bytes.has_value(), "export");
        // Keeps the exported bytes in use, so the export cannot be dropped as unused work.
        benchmark::DoNotOptimize(bytes->data());
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}

void ImportCsv(benchmark::State& state)
{
    const std::string file = CsvFile();
    for (auto _ : state) {
        // Creating the scratch folder and the empty store is left out of the measurement; only
        // reading and storing are timed.
        state.PauseTiming();
        EmptySchedule empty;
        state.ResumeTiming();
        const ItemTextReading reading{empty.schedule.codePage, TimeStyle::TwentyFourHour,
                                      ItemTextDefaultsOf(empty.settings), kFirstDay, ItemTextOrigin::CsvImport};
        std::vector<ItemRecord> items = ReadCsvItems(file, {}, reading);
        // The size check comes first, so StoreImportedItems only runs when every record of the
        // file was read back.
        Require(items.size() == kItems && StoreImportedItems(empty.context, items), "import");
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}

void ExportIcs(benchmark::State& state)
{
    FullSchedule full;
    for (auto _ : state) {
        IcalCalendarStore calendar(kStamp);
        Require(ExportToCalendar(full.schedule.main, full.schedule.item, Everything(), full.schedule.codePage,
                                 calendar) == kItems,
                "export");
        // Text() is called inside the loop, so building the calendar's text is part of each
        // export's time.
        benchmark::DoNotOptimize(calendar.Text().data());
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}

void ImportIcs(benchmark::State& state)
{
    const std::string file = CalendarFile();
    for (auto _ : state) {
        state.PauseTiming();
        EmptySchedule empty;
        state.ResumeTiming();
        const std::optional<CalendarReading> reading = ReadCalendarEvents(file);
        Require(reading.has_value(), "read the calendar");
        // The predicate answers false for every record it is given.
        CalendarImport import = ItemsOfCalendar(
            *reading, empty.schedule.codePage, empty.settings, [](const ItemRecord&) { return false; },
            SinglesUntil(MakePackedDate(2026, 1, 1)));
        Require(import.items.size() == kItems && StoreImportedItems(empty.context, import.items), "import");
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}

BENCHMARK(ExportCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportIcs)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportIcs)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dz::bench
