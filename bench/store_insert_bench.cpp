// Saving a repeating item as a series: one record per day for two years,
// inserted one by one into a working copy held in memory or as the file
// X.tmp, then committed.

#include "sample_schedule.h"

#include "store/field_type.h"
#include "store/item_schema.h"
#include "store/little_endian.h"
#include "store/record_codec.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <span>

namespace dz::bench {
namespace {

constexpr int kSeriesLength = 730;

// The series' record, encoded once into the main store's record buffer;
// each occurrence patches its key date there. The commit clears the buffer,
// so one SeriesRecord serves one working copy.
class SeriesRecord {
public:
    explicit SeriesRecord(ScheduleOnDisk& schedule) : schedule_(schedule)
    {
        ItemRecord item = SampleItem(kFirstDay, 1);
        item.StartTime = static_cast<std::uint16_t>(MakePackedTime(12, 15));
        item.Serial = schedule.main.Generation();
        key_ = KeyOf(item);
        Require(schedule.main.EncodeRecordBuffer(item), "encode the series' record");
        const std::size_t entry = EntryOf(FieldSlot::KeyDate);
        const std::optional<std::size_t> place = FieldInRecord(schedule.main.RecordBuffer(), entry);
        Require(place.has_value(), "find the key date in the record");
        keyDate_ = std::span(schedule.main.RecordBuffer()).subspan(*place, KeyWidth(kItemSchema[entry].type));
    }

    void InsertOn(PackedDate day)
    {
        PutLittleEndian(keyDate_, day);
        key_.keyDate = day;
        schedule_.InsertBuffer(key_);
    }

private:
    ScheduleOnDisk& schedule_;
    RecordKey key_;
    std::span<std::uint8_t> keyDate_;
};

// Arguments: the records already in the schedule, and 1 for a working copy
// in memory or 0 for one in a file.
void InsertSeries(benchmark::State& state)
{
    const FileBytes& before = SampleSchedule(static_cast<int>(state.range(0)));
    const bool memoryMode = state.range(1) != 0;
    const std::vector<PackedDate> days = DaysFrom(kFirstDay, kSeriesLength);
    ScheduleOnDisk schedule;
    for (auto _ : state) {
        state.PauseTiming();
        schedule.Open(before);
        state.ResumeTiming();
        Require(schedule.working.PrepareWorkingCopy(memoryMode), "prepare the working copy");
        SeriesRecord series(schedule);
        for (const PackedDate day : days) series.InsertOn(day);
        Require(schedule.working.CommitWorkingCopy(), "commit the series");
    }
    state.SetItemsProcessed(state.iterations() * kSeriesLength);
}

BENCHMARK(InsertSeries)
    ->ArgNames({"records", "memory"})
    ->ArgsProduct({{0, 1'000}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace dz::bench
