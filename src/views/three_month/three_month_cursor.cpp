#include "views/three_month/three_month_cursor.h"

#include "calendar/calendar_grid.h"
#include "views/three_month/three_month_layout.h"

#include <optional>

namespace dz {

namespace {

// The anchors at which paging stops, so that the months before and after
// the anchor that the calendars show are months of the calendar.
constexpr GridMonth kEarliestPagedAnchor{1951, 2};
constexpr GridMonth kLatestPagedAnchor{2077, 8};

int MonthIndex(int year, int month) { return year * 12 + month; }

int MonthIndex(GridMonth month) { return MonthIndex(month.year, month.month); }

int SlotMonthIndex(const CalendarGrid& grid, int slot)
{
    const GridCell& middle = grid.Grid(slot)[MonthCellOfGrid];
    return MonthIndex(middle.year, middle.month);
}

void MoveTo(CalendarGrid& grid, int slot, int cell)
{
    grid.cursor = {cell % GridColumns, slot * GridRows + cell / GridColumns};
}

int CursorCell(const CalendarGrid& grid) { return (grid.cursor.row % GridRows) * GridColumns + grid.cursor.column; }

// The first (direction +1) or last (-1) day of the slot's month, on the
// weekday `column` when one is given.
std::optional<int> EndDay(const CalendarGrid& grid, int slot, int direction, std::optional<int> column)
{
    const int first = direction > 0 ? 0 : GridCellCount - 1;
    for (int cell = first; cell >= 0 && cell < GridCellCount; cell += direction) {
        if (ThreeMonthDayCell(grid, slot, cell) && (!column || cell % GridColumns == *column)) return cell;
    }
    return std::nullopt;
}

// Into the next calendar up or down, wrapping round, at its end that faces
// the one left; a calendar without days is passed over.
void EnterNextPanel(CalendarGrid& grid, int direction, std::optional<int> column)
{
    const int panel = SlotPanel(grid.cursor.row / GridRows);
    for (int step = 1; step <= kThreeMonthPanels; ++step) {
        const int slot = PanelSlot((panel + direction * step + 2 * kThreeMonthPanels) % kThreeMonthPanels);
        std::optional<int> cell = EndDay(grid, slot, direction, column);
        if (!cell) cell = EndDay(grid, slot, direction, std::nullopt);
        if (cell) {
            MoveTo(grid, slot, *cell);
            return;
        }
    }
}

void Step(CalendarGrid& grid, int cells, int direction, std::optional<int> column)
{
    // The calendar's first and last days do not wrap round to the other end
    // of the calendars shown.
    const PackedDate edge = direction > 0 ? MakePackedDate(LastYear, 12, 31) : MakePackedDate(FirstYear, 1, 1);
    if (grid.CursorDate() == edge) return;
    const int slot = grid.cursor.row / GridRows;
    const int cell = CursorCell(grid) + cells * direction;
    if (ThreeMonthDayCell(grid, slot, cell))
        MoveTo(grid, slot, cell);
    else
        EnterNextPanel(grid, direction, column);
}

}  // namespace

bool ThreeMonthDayCell(const CalendarGrid& grid, int slot, int cell)
{
    if (cell < 0 || cell >= GridCellCount || !grid.CellInCalendar(slot, cell)) return false;
    const GridCell& day = grid.Grid(slot)[static_cast<std::size_t>(cell)];
    return MonthIndex(day.year, day.month) == SlotMonthIndex(grid, slot);
}

void StepThreeMonthDay(CalendarGrid& grid, int direction) { Step(grid, 1, direction, std::nullopt); }

void StepThreeMonthWeek(CalendarGrid& grid, int direction) { Step(grid, GridColumns, direction, grid.cursor.column); }

bool PageThreeMonths(CalendarGrid& grid, int direction)
{
    GridMonth anchor = grid.GridAnchor();
    const int limit = MonthIndex(direction < 0 ? kEarliestPagedAnchor : kLatestPagedAnchor);
    const auto atLimit = [&] { return direction < 0 ? MonthIndex(anchor) <= limit : MonthIndex(anchor) >= limit; };
    if (atLimit()) return false;
    for (int step = 0; step < kThreeMonthPanels && !atLimit(); ++step)
        anchor = direction < 0 ? PreviousGridMonth(anchor) : NextGridMonth(anchor);
    grid.RebuildGrids(anchor.year, anchor.month);
    const int slot = grid.cursor.row / GridRows;
    const int month = SlotMonthIndex(grid, slot);
    const auto cursorMonth = [&grid, slot] {
        const GridCell& day = grid.Grid(slot)[static_cast<std::size_t>(CursorCell(grid))];
        return MonthIndex(day.year, day.month);
    };
    while (grid.cursor.row % GridRows > 0 && cursorMonth() > month) --grid.cursor.row;
    while (grid.cursor.row % GridRows < GridRows - 1 && cursorMonth() < month) ++grid.cursor.row;
    if (!ThreeMonthDayCell(grid, slot, CursorCell(grid))) {
        if (const std::optional<int> cell = EndDay(grid, slot, 1, std::nullopt)) MoveTo(grid, slot, *cell);
    }
    return true;
}

}  // namespace dz
