#pragma once

#include "calendar/calendar_grid.h"

namespace dz {

// Whether the cursor's cell in a grid slot is a day of the calendar. The
// grids of its first and last months fill their first and last weeks with
// days beyond it, which have no date: the cursor must not rest there.
bool OnCalendarDay(const CalendarGrid& grid, int slot = AnchorSlot);

}  // namespace dz
