#pragma once

#include "exchange/range_filter.h"
#include "store/schedule_store.h"

#include <functional>

namespace dz {

// What a range scan does after a record has been handed over.
enum class ScanStep {
    Next,       // read on
    SeekAgain,  // the record was removed: look again from its key
    Fail,       // stop; the scan fails
};

// Reads, in key order, every record of the store whose day lies in the
// filter's interval into `record`, the store's bound record, and hands it
// to `visit`. The kind choices are the visitor's to test. False when a
// visitor failed or the records could not be read (the store has then told
// the user and closed).
template <class Record>
bool ScanRange(ScheduleStore& store, Record& record, const RangeFilter& filter,
               const std::function<ScanStep(Record&)>& visit)
{
    for (const PackedDate start : PassStarts(filter)) {
        record.KeyDate = start;
        record.HasTime = 0;
        record.StartTime = 0;
        record.Serial = 0;
        bool passing = true;
        while (passing) {
            store.SeekKey();
            if (!store.IsOpen()) return false;
            if (store.AtEnd()) return true;
            for (;;) {
                if (!store.ReadNext()) return store.IsOpen();
                if (!InRange(filter, record.KeyDate)) {
                    passing = false;
                    break;
                }
                const ScanStep step = visit(record);
                if (step == ScanStep::Fail) return false;
                if (step == ScanStep::SeekAgain) break;
            }
        }
    }
    return true;
}

}  // namespace dz
