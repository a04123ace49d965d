/*
 * Binds the scanned record from its base, which is built first, and reopens the main store's
 * schedule on request.
 */
#include "alarm/alarm_scan_store.h"

namespace dz {

AlarmScanStore::AlarmScanStore(ScheduleStore& main) : ScheduleStore(main, BoundRecord(scanned)), main_(main) {}

bool AlarmScanStore::FollowMainStore()
{
    CloseStore();
    if (!main_.IsOpen()) return false;
    return FollowOpenSchedule(main_) || OpenStore(main_.Paths().schedule, OpenMode::Open);
}

}  // namespace dz
