/*
 * Lays out the six-week grid of a month and tells which of its cells name real days of the
 * calendar. LayOutMonthGrid writes the month's own days first, then the following month's days
 * after them, then walks back from the cell before day 1 for the preceding month. At the ends of
 * the calendar the neighbour functions return the month itself, which produces the end labels.
 * CalendarCells gives the span of valid cells that both InCalendar and NearestCalendarCell use.
 */
#include "calendar/month_grid.h"

#include "calendar/packed_date.h"

#include <algorithm>

namespace dz {

namespace {

int LengthOf(GridMonth month) { return DaysInMonth(MakePackedDate(month.year, month.month, 1)); }

// January's predecessor is always counted as a 31-day December, even at the
// start of the calendar where the cells are labelled January 1951.
int PreviousMonthLength(GridMonth month)
{
    return month.month == 1 ? 31 : LengthOf(GridMonth{month.year, month.month - 1});
}

struct CellRange {
    int first = 0;
    int last = GridCellCount - 1;
};

CellRange CalendarCells(GridMonth month)
{
    // The cells before day 1 of the first month hold the invented December labels, so the span
    // starts at day 1.
    if (month == FirstGridMonth) return {FirstWeekday(month), GridCellCount - 1};
    // The span ends at the cell of the month's last day, first + length - 1.
    if (month == LastGridMonth) return {0, FirstWeekday(month) + LengthOf(month) - 1};
    // Every other month's grid holds real days in all 42 cells.
    return {};
}

}  // namespace

GridMonth PreviousGridMonth(GridMonth month)
{
    if (month == FirstGridMonth) return month;
    return month.month == 1 ? GridMonth{month.year - 1, 12} : GridMonth{month.year, month.month - 1};
}

GridMonth NextGridMonth(GridMonth month)
{
    if (month == LastGridMonth) return month;
    return month.month == 12 ? GridMonth{month.year + 1, 1} : GridMonth{month.year, month.month + 1};
}

int FirstWeekday(GridMonth month) { return DayOfWeek(MakePackedDate(month.year, month.month, 1)); }

MonthGrid LayOutMonthGrid(GridMonth month)
{
    MonthGrid grid{};
    const int first = FirstWeekday(month);
    const int length = LengthOf(month);
    for (int day = 1; day <= length; ++day) {
        grid[first + day - 1] = GridCell{month.year, month.month, day};
    }

    const GridMonth after = NextGridMonth(month);
    // This always fills some cells, since first + length is at most 6 + 31 = 37.
    for (int cell = first + length, day = 1; cell < GridCellCount; ++cell, ++day) {
        grid[cell] = GridCell{after.year, after.month, day};
    }

    const GridMonth before = PreviousGridMonth(month);
    // The walk runs backwards so the day falls from the previous month's length; when day 1 is a
    // Sunday (first 0) it writes nothing.
    for (int cell = first - 1, day = PreviousMonthLength(month); cell >= 0; --cell, --day) {
        grid[cell] = GridCell{before.year, before.month, day};
    }
    return grid;
}

bool InCalendar(GridMonth month, int cell)
{
    const CellRange range = CalendarCells(month);
    return cell >= range.first && cell <= range.last;
}

int NearestCalendarCell(GridMonth month, int cell)
{
    const CellRange range = CalendarCells(month);
    // For a middle month the range is 0..41, so any cell in the grid comes back unchanged.
    return std::clamp(cell, range.first, range.last);
}

}  // namespace dz
