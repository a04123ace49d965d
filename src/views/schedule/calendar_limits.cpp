/*
 * Tests the cursor's cell, its row wrapped into a single grid, against the calendar's range.
 */
#include "views/schedule/calendar_limits.h"

namespace dz {

bool OnCalendarDay(const CalendarGrid& grid, int slot)
{
    return grid.CellInCalendar(slot, (grid.cursor.row % GridRows) * GridColumns + grid.cursor.column);
}

}  // namespace dz
