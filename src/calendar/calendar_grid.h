#pragma once

#include "calendar/month_grid.h"
#include "calendar/packed_date.h"

#include <array>

namespace dz {

class Clock;

// The cached grids, addressed by slot.
inline constexpr int GridSlotCount = 6;
inline constexpr int AnchorSlot = 0;         // the anchor month
inline constexpr int NextMonthSlot = 1;      // slots 1..4: the four months after it
inline constexpr int PreviousMonthSlot = 5;  // the month before it

// A cell in a grid's third row always holds a day of the grid's own month.
inline constexpr int MonthCellOfGrid = 15;

// The column value of a cursor position that means "nothing painted".
inline constexpr int CursorNotPainted = 7;

// A cell of the cache. The row is combined: row % 6 is the row within a grid
// and row / 6 the slot. Most views keep it within the anchor grid; the
// three-month view moves it through the slots of its three panels.
struct GridCursor {
    int column = 0;  // 0 Sunday .. 6 Saturday
    int row = 0;

    bool operator==(const GridCursor&) const = default;
};

// How many rows of the anchor grid the current view shows. Only the schedule
// view shows the sixth; the others must move a day found there to the first
// row of the next month.
enum class ShownRows { Five, Six };

enum class CursorStep { Left, Right, Up, Down };

// The days on screen and the selected day, shared by every calendar view:
// the anchor month's grid, its neighbours' grids and the cursor. Every change
// of the anchor rebuilds all six grids, so they always agree with it.
class CalendarGrid {
public:
    // Lays out one slot. The cursor is marked unpainted so that the views
    // paint it afresh on the new grid.
    void BuildMonthGrid(int year, int month, int slot);

    // Makes year/month the anchor and lays out all slots around it.
    void RebuildGrids(int year, int month);

    // Selects a date, re-anchoring on its month when needed. Anything but a
    // real date of 1951..2077 leaves the grid and the cursor as they are.
    void SetGridDate(int year, int month, int day, ShownRows shownRows);
    void SetGridPackedDate(PackedDate date, ShownRows shownRows);
    void GoToToday(const Clock& clock, ShownRows shownRows);

    // Re-anchors on the day the cursor shows in `slot`.
    void ReanchorOnCursor(int slot, ShownRows shownRows);

    // Whether the cell (row * 7 + column) of `slot` holds a day of the
    // calendar, so that it may show items and be selected. A slot that only
    // repeats its neighbour's month at an end of the calendar holds none.
    bool CellInCalendar(int slot, int cell) const;

    // The cell at the cursor's row within a grid and its column, in `slot`.
    const GridCell& CursorCell(int slot) const;
    int CursorCellYear(int slot) const;
    int CursorCellMonth(int slot) const;
    int CursorCellDay(int slot) const;

    int CursorWeekday() const;
    // The date of the cursor cell in the slot named by the combined row.
    PackedDate CursorDate() const;
    int CursorDayOfYear() const;

    // Steps one day or one week; a step onto a cell past the ends of the
    // calendar is not taken. A week step past the top or the last shown
    // row moves the anchor one month and lands on the same column one week
    // away; at the ends of the calendar the row stays. With six rows shown
    // this holds while the cursor is on a day of the anchor month, which the
    // schedule view ensures by re-anchoring after every step.
    void MoveGridCursor(CursorStep step, ShownRows shownRows);

    // Pages the anchor by one month (+1 or -1), keeping the cursor's column
    // and row, or the nearest day of the calendar where that place lies past
    // its ends; nothing happens at the ends of the calendar.
    void ChangeGridMonth(int direction);

    const MonthGrid& Grid(int slot) const { return grids_[slot]; }
    GridMonth GridAnchor() const { return anchor_; }
    // The first weekday of the month built last, which is the anchor month
    // once a rebuild is complete.
    int FirstCellOffset() const { return firstCellOffset_; }

    // Views move the cursor freely within the cache; previousCursor is where
    // the cursor was last painted, so that a view can erase it there.
    GridCursor cursor;
    GridCursor previousCursor;

private:
    void StepUp();
    void StepDown(ShownRows shownRows);
    bool AnchorAtEnd(int direction) const;
    void ShiftAnchor(int direction, int landingRow);

    int CursorCellIndex() const;

    std::array<MonthGrid, GridSlotCount> grids_{};
    std::array<GridMonth, GridSlotCount> months_{};
    GridMonth anchor_;
    int firstCellOffset_ = 0;
};

}  // namespace dz
