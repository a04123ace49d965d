#pragma once

#include "day_list/day_list.h"

namespace dz {

// Puts the overlap bars into the timed part of a freshly read list and counts
// its items into the half-hour load; clears both first. An item that finds
// all four bar columns taken gets no bar and no load.
void MarkOverlaps(DayList& list, HalfHourLoad& load, bool halfHours);

}  // namespace dz
