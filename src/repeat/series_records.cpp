#include "repeat/series_records.h"

#include "store/item_record.h"
#include "store/item_schema.h"
#include "store/little_endian.h"
#include "store/record_codec.h"
#include "store/working_copy.h"

#include <optional>
#include <span>

namespace dz {

namespace {

void AimAt(ScanRecord& scan, const SeriesRecords& series, PackedDate day)
{
    scan.KeyDate = day;
    scan.HasTime = series.hasTime;
    scan.StartTime = series.startTime;
    scan.Serial = series.serial;
}

}  // namespace

bool DeleteSeriesRecords(WorkingCopy& working, ScanRecord& scan, const SeriesRecords& series,
                         const std::atomic<bool>& abortRequested)
{
    return ForEachSeriesDay(series.days, [&](PackedDate day) {
        AimAt(scan, series, day);
        return working.DeleteRecord() && !abortRequested;
    });
}

bool InsertSeriesRecords(WorkingCopy& working, ScanRecord& scan, std::vector<std::uint8_t>& record,
                         const SeriesRecords& series, const std::atomic<bool>& abortRequested)
{
    // Every record of the series has the same bytes but for its KeyDate.
    const std::optional<std::size_t> keyDateAt = FieldInRecord(record, EntryOf(FieldSlot::KeyDate));
    if (!keyDateAt) return false;
    const std::span<std::uint8_t> keyDate = std::span(record).subspan(*keyDateAt, sizeof(PackedDate));
    return ForEachSeriesDay(series.days, [&](PackedDate day) {
        PutLittleEndian(keyDate, day);
        AimAt(scan, series, day);
        return working.InsertRecord() && !abortRequested;
    });
}

}  // namespace dz
