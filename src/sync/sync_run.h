#pragma once

#include "sync/sync_request.h"

#include <optional>

namespace dz {

class CalendarFileFormat;

// The sync of the schedule with the vdir, its calendar files read and
// written in `format`.
SyncResult SyncWithFormat(const SyncRequest& request, SyncServices& services, const CalendarFileFormat& format);

// The same sync for a program without the calendar file format: it runs to
// its end only when no calendar file must be read or written (nothing
// changed, or only deletes). Nothing when one must; the schedule, the vdir
// and the state are then left as they were, for a sync with the format.
std::optional<SyncResult> SyncWithoutCalendarFiles(const SyncRequest& request, SyncServices& services);

}  // namespace dz
