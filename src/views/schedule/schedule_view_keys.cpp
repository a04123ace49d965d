/*
 * Handles keys in the schedule view. Day moves change the calendar grid, are undone when they land
 * off the calendar, and redraw in full only when the cursor's month changes; other keys go to
 * ListKey, which scrolls with a header-and-rows redraw.
 */
#include "views/list_keys.h"
#include "views/program.h"
#include "views/schedule/calendar_limits.h"
#include "views/schedule/schedule_view_handlers.h"
#include "views/schedule/schedule_view_paint.h"
#include "views/schedule_layout.h"

namespace dz {

namespace {

// Not full, scroll only, no refind: header and rows are redrawn from the day list as it stands.
constexpr ScheduleDraw kScrollOnly{false, true, false};

void Redraw(ScheduleViewContext& context, ScheduleDraw draw)
{
    DrawScheduleView(context.program, *context.program.backBuffer, draw);
}

// Ctrl+Up and Down: the neighbouring month, with the cursor moved up or
// down until it rests on a day of that month.
void PageMonth(CalendarGrid& grid, int direction)
{
    const GridMonth before = grid.GridAnchor();
    grid.ChangeGridMonth(direction);
    // At the calendar's end the month does not change and the cursor stays put.
    if (grid.GridAnchor() == before) return;
    // Months as one count, year × 12 + month, so December 2001 (24024) sorts before January 2002
    // (24025).
    const int anchor = grid.GridAnchor().year * 12 + grid.GridAnchor().month;
    const auto cursorMonth = [&grid] {
        return grid.CursorCellYear(AnchorSlot) * 12 + grid.CursorCellMonth(AnchorSlot);
    };
    while (grid.cursor.row > 0 && cursorMonth() > anchor) --grid.cursor.row;
    while (grid.cursor.row < GridRows - 1 && cursorMonth() < anchor) ++grid.cursor.row;
}

// Moves the grid cursor as the key asks; false for any other key.
bool MoveDay(CalendarGrid& grid, int key, KeyModifiers modifiers)
{
    switch (key) {
    case vk::Left: grid.MoveGridCursor(CursorStep::Left, ShownRows::Six); return true;
    case vk::Right: grid.MoveGridCursor(CursorStep::Right, ShownRows::Six); return true;
    case vk::Up:
    case vk::Down:
        if (modifiers.control) {
            PageMonth(grid, key == vk::Up ? -1 : 1);
            return true;
        }
        if (modifiers.shift) {
            grid.MoveGridCursor(key == vk::Up ? CursorStep::Up : CursorStep::Down, ShownRows::Six);
            return true;
        }
        return false;
    default: return false;
    }
}

}  // namespace

void ScheduleKey(ScheduleViewContext& context, int key, KeyModifiers modifiers)
{
    Program& program = context.program;
    if (!program.backBuffer) return;
    const ScheduleLayout layout = ScheduleLayoutOf(program);
    // Taken from the cursor's cell before the move; after reanchoring, a different anchor month
    // makes the redraw full, small calendars included.
    const GridMonth before{program.grid.CursorCellYear(AnchorSlot), program.grid.CursorCellMonth(AnchorSlot)};
    const GridCursor from = program.grid.cursor;
    if (MoveDay(program.grid, key, modifiers)) {
        // A move onto a day beyond the calendar's ends is taken back.
        if (!OnCalendarDay(program.grid)) program.grid.cursor = from;
        program.grid.ReanchorOnCursor(AnchorSlot, ShownRows::Six);
        Redraw(context, ScheduleDraw{program.grid.GridAnchor() != before, false, true});
        MarkCalendarCursor(program, *program.backBuffer);
        context.shell.Invalidate();
        return;
    }
    const ListRepaint repaint{[&context] { Redraw(context, kScrollOnly); },
                              [&program] { SelectRow(program, *program.backBuffer); }};
    // Keys ListKey does not handle leave the window as it was.
    if (!ListKey(program, layout, key, repaint)) return;
    context.shell.Invalidate();
}

}  // namespace dz
