#include "views/schedule/calendar_limits.h"

namespace dz {

bool OnCalendarDay(const CalendarGrid& grid, int slot)
{
    const GridMonth anchor = grid.GridAnchor();
    const GridMonth month = slot == AnchorSlot ? anchor : NextGridMonth(anchor);
    const int cell = (grid.cursor.row % GridRows) * GridColumns + grid.cursor.column;
    const int first = FirstWeekday(month);
    if (month == FirstGridMonth && cell < first) return false;
    return !(month == LastGridMonth && cell >= first + 31);
}

}  // namespace dz
