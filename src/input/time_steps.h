#pragma once

#include "calendar/packed_date.h"

#include <optional>

namespace dz {

// The latest time a field may hold: 7 in the morning after the item's day.
inline constexpr PackedTime kLatestTime = MakePackedTime(31, 0);

// One step of a time field: `step` minutes later, carried into the hour and
// held at 31:00. A time already at or past 31:00 stays where it is.
PackedTime StepTimeForward(PackedTime time, int step);

// `step` minutes earlier; a time less than one step after midnight stays.
PackedTime StepTimeBack(PackedTime time, int step);

// The end a start time suggests for an empty end field: start + duration,
// at most 31:00. None for a start at or past 31:00.
std::optional<PackedTime> CompletedEndTime(PackedTime start, PackedTime duration);

// The end of a new item: start + duration, but no later than the final hour
// of the day the settings name.
PackedTime NewItemEndTime(PackedTime start, PackedTime duration, int finalHour);

}  // namespace dz
