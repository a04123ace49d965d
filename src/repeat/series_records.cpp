/*
 * Turns a walk of days into deletes or inserts of an item's records in the working copy. For each
 * day, the shared ScanRecord is aimed at the record's KeyDate, HasTime, StartTime and Serial
 * before DeleteRecord or InsertRecord is called. Those calls therefore find their target through
 * the scan rather than through arguments. A walk is either the series' own days or a given list,
 * and both kinds share one delete routine and one insert routine. Each walk stops at the first
 * failed call, or once abortRequested is set, and then returns false.
 */
#include "repeat/series_records.h"

#include "store/item_record.h"
#include "store/item_schema.h"
#include "store/little_endian.h"
#include "store/record_codec.h"
#include "store/working_copy.h"

#include <functional>
#include <optional>
#include <span>

namespace dz {

namespace {

// Only KeyDate changes from one day to the next, because all records of a series share the other
// key fields.
void AimAt(ScanRecord& scan, const SeriesRecords& series, PackedDate day)
{
    scan.KeyDate = day;
    scan.HasTime = series.hasTime;
    scan.StartTime = series.startTime;
    scan.Serial = series.serial;
}

using DayWalk = std::function<bool(const std::function<bool(PackedDate)>&)>;

bool DeleteOn(WorkingCopy& working, ScanRecord& scan, const SeriesRecords& series, const DayWalk& walk,
              const std::atomic<bool>& abortRequested)
{
    return walk([&](PackedDate day) {
        AimAt(scan, series, day);
        // The abort flag is read after the delete, so the record of the day in hand is already
        // gone when the walk stops.
        return working.DeleteRecord() && !abortRequested;
    });
}

bool InsertOn(WorkingCopy& working, ScanRecord& scan, std::vector<std::uint8_t>& record, const SeriesRecords& series,
              const DayWalk& walk, const std::atomic<bool>& abortRequested)
{
    // Every record of the series has the same bytes but for its KeyDate.
    const std::optional<std::size_t> keyDateAt = FieldInRecord(record, EntryOf(FieldSlot::KeyDate));
    // Without a KeyDate field, the record cannot be given its days, so nothing is inserted.
    if (!keyDateAt) return false;
    // keyDate views bytes inside `record`, so each write patches the buffer in place.
    const std::span<std::uint8_t> keyDate = std::span(record).subspan(*keyDateAt, sizeof(PackedDate));
    return walk([&](PackedDate day) {
        // The record bytes and the scan are set to the same day before the insert.
        PutLittleEndian(keyDate, day);
        AimAt(scan, series, day);
        return working.InsertRecord() && !abortRequested;
    });
}

DayWalk SeriesWalk(const SeriesDays& days)
{
    // `days` is captured by reference, so the walk is valid only while that SeriesDays lives. Each
    // function below uses its walk within its own call.
    return [&days](const std::function<bool(PackedDate)>& visit) { return ForEachSeriesDay(days, visit); };
}

DayWalk ListWalk(std::span<const PackedDate> days)
{
    // The span is copied, but it still points at the caller's dates, which must outlive the walk.
    return [days](const std::function<bool(PackedDate)>& visit) {
        for (const PackedDate day : days)
            if (!visit(day)) return false;
        return true;
    };
}

}  // namespace

bool DeleteSeriesRecords(WorkingCopy& working, ScanRecord& scan, const SeriesRecords& series,
                         const std::atomic<bool>& abortRequested)
{
    return DeleteOn(working, scan, series, SeriesWalk(series.days), abortRequested);
}

// `record` must already hold the item's bytes. Its KeyDate is overwritten for each day and is left
// at the last day walked.
bool InsertSeriesRecords(WorkingCopy& working, ScanRecord& scan, std::vector<std::uint8_t>& record,
                         const SeriesRecords& series, const std::atomic<bool>& abortRequested)
{
    return InsertOn(working, scan, record, series, SeriesWalk(series.days), abortRequested);
}

// Same as DeleteSeriesRecords, but over the given days in their order. An empty list deletes
// nothing and returns true.
bool DeleteRecordsOnDays(WorkingCopy& working, ScanRecord& scan, const SeriesRecords& series,
                         std::span<const PackedDate> days, const std::atomic<bool>& abortRequested)
{
    return DeleteOn(working, scan, series, ListWalk(days), abortRequested);
}

// Same as InsertSeriesRecords, but over the given days in their order. An empty list inserts
// nothing and returns true, provided the record has a KeyDate field.
bool InsertRecordsOnDays(WorkingCopy& working, ScanRecord& scan, std::vector<std::uint8_t>& record,
                         const SeriesRecords& series, std::span<const PackedDate> days,
                         const std::atomic<bool>& abortRequested)
{
    return InsertOn(working, scan, record, series, ListWalk(days), abortRequested);
}

}  // namespace dz
