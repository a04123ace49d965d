#include "alarm/alarm_scan_store.h"

namespace dz {

AlarmScanStore::AlarmScanStore(ScheduleStore& main) : ScheduleStore(main, BoundRecord(scanned)), main_(main) {}

bool AlarmScanStore::FollowMainStore()
{
    CloseStore();
    return main_.IsOpen() && OpenStore(main_.Paths().schedule, OpenMode::Open);
}

}  // namespace dz
