#pragma once

#include "store/item_record.h"
#include "store/schedule_store.h"

namespace dz {

// Holds the record the scan store reads into, so that it exists before the
// store that binds it.
struct AlarmScanRecordHolder {
    ScanRecord scanned;
};

// A store of its own for the alarm scan, reading the main store's schedule
// through the ScanRecord: a scan never disturbs the current item, the main
// store's reading position or a change in progress.
class AlarmScanStore final : private AlarmScanRecordHolder, public ScheduleStore {
public:
    explicit AlarmScanStore(ScheduleStore& main);

    // Opens the schedule the main store has open, sharing what the main
    // store read of it while it is the file at the schedule's path, else
    // reading it afresh; false when none is open or it cannot be read (the
    // user has been told).
    bool FollowMainStore();

    ScanRecord& Scanned() { return scanned; }

private:
    ScheduleStore& main_;
};

}  // namespace dz
