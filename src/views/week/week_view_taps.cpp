/*
 * Turns taps on the week view into commands and cursor moves. A tap on the header row sends the
 * jump-to-date command to the shell. A tap on a cell moves the grid cursor to that day and the
 * selection to that row, redraws into the back buffer and invalidates the shell. A double tap
 * makes the same selection and then passes a Return to WeekChar, acting as if the key were pressed
 * on the cell.
 */
#include "program/command_ids.h"
#include "views/program.h"
#include "views/week/week_layout.h"
#include "views/week/week_view_handlers.h"
#include "views/week/week_view_paint.h"

#include <algorithm>

namespace dz {

namespace {

bool OnHeaderRow(const Program& program, const WeekLayout& layout, int y)
{
    // The header reaches one pixel below the first row under the command bar: with a 20-pixel bar
    // and 15-pixel rows, any y up to 36 counts as header.
    return y <= program.screen.CommandBarHeight + layout.rowHeight + 1;
}

// Selects the tapped cell; false when the tap hit no day.
bool SelectTappedCell(WeekViewContext& context, const WeekLayout& layout, int x, int y)
{
    Program& program = context.program;
    const int day = layout.DayOfColumn(x / layout.columnWidth);
    // The cursor's row taken within GridRows, times GridColumns, gives the week's first cell;
    // adding the day gives the cell checked against the calendar.
    const int firstCell = (program.grid.cursor.row % GridRows) * GridColumns;
    if (day < 0 || day >= GridColumns || !program.grid.CellInCalendar(AnchorSlot, firstCell + day)) return false;
    const DayList& list = program.dayLists.lists[static_cast<std::size_t>(day)];
    int last = layout.LastRow();
    if (layout.listMode)
        last = std::min(last, list.ItemCount - context.state.listScroll[static_cast<std::size_t>(day)]);
    const int row = (y - program.screen.CommandBarHeight - layout.rowHeight - 1) / layout.rowHeight;
    // When the scroll has passed every item the limit goes negative, and row 0 is still selected.
    context.state.WeekSelectedRow = std::clamp(row, 0, std::max(last, 0));
    const bool sameDay = day == program.grid.cursor.column;
    program.grid.cursor.column = day;
    // On the same day, moving the inversion is enough. A new day changes which column holds the
    // cursor, so every column is redrawn.
    if (sameDay)
        SelectWeekCell(program, context.state, *program.backBuffer);
    else
        DrawWeekView(program, context.state, *program.backBuffer, WeekDraw::Columns, false);
    context.shell.Invalidate();
    return true;
}

}  // namespace

void WeekTap(WeekViewContext& context, int x, int y)
{
    Program& program = context.program;
    if (!program.backBuffer) return;
    const WeekLayout layout = CurrentWeekLayout(program);
    if (x < 0 || x >= kWeekScreenColumns * layout.columnWidth) return;
    if (OnHeaderRow(program, layout, y)) {
        context.shell.SendCommand(cmd::JumpToDate);
        return;
    }
    SelectTappedCell(context, layout, x, y);
}

void WeekDoubleTap(WeekViewContext& context, int x, int y)
{
    Program& program = context.program;
    if (!program.backBuffer) return;
    const WeekLayout layout = CurrentWeekLayout(program);
    // Unlike a single tap, a double tap on the header does nothing.
    if (x < 0 || x >= kWeekScreenColumns * layout.columnWidth || OnHeaderRow(program, layout, y)) return;
    if (SelectTappedCell(context, layout, x, y)) WeekChar(context, ch::Return);
}

}  // namespace dz
