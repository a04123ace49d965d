#pragma once

#include <array>
#include <cstdint>

namespace dz {

// One day square of a month grid. Cells hold plain calendar numbers rather
// than packed dates because the squares beyond the ends of the calendar carry
// labels that are not real dates (see LayOutMonthGrid).
struct GridCell {
    std::int32_t year = 0;
    std::int32_t month = 0;  // 1..12
    std::int32_t day = 0;    // 1..31

    bool operator==(const GridCell&) const = default;
};

inline constexpr int GridColumns = 7;  // Sunday .. Saturday
inline constexpr int GridRows = 6;
inline constexpr int GridCellCount = GridColumns * GridRows;

// Six weeks of days, Sunday first, row by row: cell index = row * 7 + column.
using MonthGrid = std::array<GridCell, GridCellCount>;

struct GridMonth {
    int year = 0;
    int month = 0;  // 1..12

    bool operator==(const GridMonth&) const = default;
};

inline constexpr GridMonth FirstGridMonth{1951, 1};
inline constexpr GridMonth LastGridMonth{2077, 12};

// The neighbouring months, held at the ends of the calendar: nothing comes
// before January 1951 or after December 2077, so those months are their own
// neighbours.
GridMonth PreviousGridMonth(GridMonth month);
GridMonth NextGridMonth(GridMonth month);

// The weekday (0 Sunday .. 6 Saturday) of day 1, which is also the number of
// leading days of the previous month on the grid and the cell of day 1.
int FirstWeekday(GridMonth month);

// The month's days from cell FirstWeekday on, the previous month's last days
// before them and the next month's first days after them. Past the ends of the
// calendar the neighbouring days keep their day numbers but carry the end
// month's own year and month: January 1951 opens with days numbered as the end
// of a 31-day December, labelled 1951/1, and December 2077 is followed by days
// 1, 2, 3 ... labelled 2077/12.
MonthGrid LayOutMonthGrid(GridMonth month);

// Whether a cell of the month's grid holds a day of the calendar. Only the
// labels past the ends do not: the leading cell of January 1951 and the
// trailing cells of December 2077 name no real day, so they show no items
// and cannot be selected.
bool InCalendar(GridMonth month, int cell);

// The nearest cell of the month's grid that holds a day of the calendar.
int NearestCalendarCell(GridMonth month, int cell);

}  // namespace dz
