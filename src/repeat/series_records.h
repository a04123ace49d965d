#pragma once

#include "repeat/series_days.h"

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

namespace dz {

class WorkingCopy;
struct ScanRecord;

// The records of one item: the days they stand for and the rest of the key
// they all share.
struct SeriesRecords {
    SeriesDays days;
    std::uint8_t hasTime = 0;
    std::uint16_t startTime = 0;
    std::uint32_t serial = 0;
};

// The edits of the working copy that save and delete an item, made by the
// change run on whichever thread it runs. Each aims the ScanRecord at the
// record's key first, since the working copy positions by it. Both stop with
// false at the first insert or delete that fails, and after the one during
// which abortRequested was set.

// Deletes the record of each day that carries the series' key; a day without
// one is passed over.
bool DeleteSeriesRecords(WorkingCopy& working, ScanRecord& scan, const SeriesRecords& series,
                         const std::atomic<bool>& abortRequested);

// Inserts the encoded record, the one that `record` holds and the working
// copy inserts, once for each day, its KeyDate set to that day.
bool InsertSeriesRecords(WorkingCopy& working, ScanRecord& scan, std::vector<std::uint8_t>& record,
                         const SeriesRecords& series, const std::atomic<bool>& abortRequested);

// The same two on the days listed, in place of the days of the series.
bool DeleteRecordsOnDays(WorkingCopy& working, ScanRecord& scan, const SeriesRecords& series,
                         std::span<const PackedDate> days, const std::atomic<bool>& abortRequested);
bool InsertRecordsOnDays(WorkingCopy& working, ScanRecord& scan, std::vector<std::uint8_t>& record,
                         const SeriesRecords& series, std::span<const PackedDate> days,
                         const std::atomic<bool>& abortRequested);

}  // namespace dz
