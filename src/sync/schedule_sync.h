#pragma once

#include "sync/sync_request.h"

namespace dz {

// Syncs under the schedule's lock, as one change that 戻す takes back,
// keeping its state in a file beside the schedule. A change on one side
// wins over no change on the other, a change over a delete, and two
// different changes of one item keep both, the vdir's titled as a
// conflict. Files that do not read are named in the result and left alone.
SyncResult SyncScheduleWithVdir(const SyncRequest& request, SyncServices& services);

}  // namespace dz
