#include "calendar/calendar_grid.h"

#include "seams/clock.h"

namespace dz {

namespace {

int LastShownRow(ShownRows shownRows) { return shownRows == ShownRows::Six ? GridRows - 1 : GridRows - 2; }

// Where a week step up from the first row lands: the previous grid's fifth
// row holds the week before, unless it still holds the same week, in which
// case the row above it does.
constexpr int RowAboveTop = 4;

}  // namespace

void CalendarGrid::BuildMonthGrid(int year, int month, int slot)
{
    previousCursor.column = CursorNotPainted;
    const GridMonth built{year, month};
    grids_[slot] = LayOutMonthGrid(built);
    months_[slot] = built;
    firstCellOffset_ = FirstWeekday(built);
}

void CalendarGrid::RebuildGrids(int year, int month)
{
    const GridMonth anchor{year, month};
    const GridMonth before = PreviousGridMonth(anchor);
    BuildMonthGrid(before.year, before.month, PreviousMonthSlot);
    GridMonth after = anchor;
    for (int slot = NextMonthSlot; slot < PreviousMonthSlot; ++slot) {
        after = NextGridMonth(after);
        BuildMonthGrid(after.year, after.month, slot);
    }
    // Built last so that FirstCellOffset describes the anchor.
    BuildMonthGrid(year, month, AnchorSlot);
    anchor_ = anchor;
}

void CalendarGrid::SetGridDate(int year, int month, int day, ShownRows shownRows)
{
    // Dates come from stored records too, and a damaged one has no cell.
    if (year < FirstYear || year > LastYear || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(MakePackedDate(year, month, day)))
        return;
    if (GridMonth{year, month} != anchor_) RebuildGrids(year, month);
    const int cell = firstCellOffset_ + day - 1;
    cursor.column = cell % GridColumns;
    cursor.row = cell / GridColumns;
    if (cursor.row > LastShownRow(shownRows)) {
        // The month that begins in this week shows it as its first row.
        const GridMonth next = NextGridMonth(anchor_);
        RebuildGrids(next.year, next.month);
        cursor.row = 0;
    }
}

void CalendarGrid::SetGridPackedDate(PackedDate date, ShownRows shownRows)
{
    SetGridDate(YearOf(date), MonthOf(date), DayOf(date), shownRows);
}

void CalendarGrid::GoToToday(const Clock& clock, ShownRows shownRows)
{
    const Today today = ReadToday(clock);
    SetGridDate(today.year, today.month, today.day, shownRows);
}

void CalendarGrid::ReanchorOnCursor(int slot, ShownRows shownRows)
{
    const GridCell cell = CursorCell(slot);
    SetGridDate(cell.year, cell.month, cell.day, shownRows);
}

bool CalendarGrid::CellInCalendar(int slot, int cell) const
{
    // At the ends of the calendar a neighbouring slot repeats the month of
    // the slot next to it, toward the anchor; the repeat holds no day.
    const int inward = slot == PreviousMonthSlot ? AnchorSlot : slot - 1;
    if (slot != AnchorSlot && months_[slot] == months_[inward]) return false;
    return InCalendar(months_[slot], cell);
}

int CalendarGrid::CursorCellIndex() const { return (cursor.row % GridRows) * GridColumns + cursor.column; }

const GridCell& CalendarGrid::CursorCell(int slot) const { return grids_[slot][CursorCellIndex()]; }

int CalendarGrid::CursorCellYear(int slot) const { return CursorCell(slot).year; }

int CalendarGrid::CursorCellMonth(int slot) const { return CursorCell(slot).month; }

int CalendarGrid::CursorCellDay(int slot) const { return CursorCell(slot).day; }

int CalendarGrid::CursorWeekday() const { return cursor.column; }

PackedDate CalendarGrid::CursorDate() const
{
    const GridCell& cell = CursorCell(cursor.row / GridRows);
    return MakePackedDate(cell.year, cell.month, cell.day);
}

int CalendarGrid::CursorDayOfYear() const
{
    const GridCell& cell = CursorCell(AnchorSlot);
    return DayOfYear(cell.year, cell.month, cell.day);
}

void CalendarGrid::MoveGridCursor(CursorStep step, ShownRows shownRows)
{
    const GridCursor from = cursor;
    switch (step) {
    case CursorStep::Left:
        if (cursor.column > 0) {
            --cursor.column;
        } else {
            cursor.column = GridColumns - 1;
            StepUp();
        }
        break;
    case CursorStep::Right:
        if (cursor.column < GridColumns - 1) {
            ++cursor.column;
        } else {
            cursor.column = 0;
            StepDown(shownRows);
        }
        break;
    case CursorStep::Up: StepUp(); break;
    case CursorStep::Down: StepDown(shownRows); break;
    }
    if (!CellInCalendar(cursor.row / GridRows, CursorCellIndex())) cursor = from;
}

void CalendarGrid::ChangeGridMonth(int direction)
{
    const int step = direction > 0 ? 1 : -1;
    if (AnchorAtEnd(step)) return;
    ShiftAnchor(step, cursor.row);
    const int slot = cursor.row / GridRows;
    const int cell = NearestCalendarCell(months_[slot], CursorCellIndex());
    cursor = {cell % GridColumns, slot * GridRows + cell / GridColumns};
}

void CalendarGrid::StepUp()
{
    if (cursor.row > 0) {
        --cursor.row;
    } else if (!AnchorAtEnd(-1)) {
        ShiftAnchor(-1, RowAboveTop);
    }
}

void CalendarGrid::StepDown(ShownRows shownRows)
{
    if (cursor.row < LastShownRow(shownRows)) {
        ++cursor.row;
    } else if (!AnchorAtEnd(1)) {
        ShiftAnchor(1, 0);
    }
}

bool CalendarGrid::AnchorAtEnd(int direction) const
{
    return anchor_ == (direction > 0 ? LastGridMonth : FirstGridMonth);
}

// Moves the anchor one month and puts the cursor on `landingRow`. When the
// new grid shows the same day there, the cursor goes one row further in the
// direction of the move, so that it never stands still.
void CalendarGrid::ShiftAnchor(int direction, int landingRow)
{
    const GridCell before = CursorCell(AnchorSlot);
    const GridMonth target = direction > 0 ? NextGridMonth(anchor_) : PreviousGridMonth(anchor_);
    RebuildGrids(target.year, target.month);
    cursor.row = landingRow;
    const GridCell& after = CursorCell(AnchorSlot);
    if (after.month == before.month && after.day == before.day) cursor.row += direction;
}

}  // namespace dz
