#include "app/command_ids.h"
#include "app/program.h"
#include "views/month_layout.h"
#include "views/month_view_handlers.h"
#include "views/month_view_repaint.h"

#include <algorithm>
#include <optional>

namespace dz {

namespace {

// The day cell under a tap; none on the title, the weekday row and the
// leftmost pixel column. A tap below or right of the grid counts for its
// last row or column.
std::optional<GridCursor> TappedCell(const Program& program, int x, int y)
{
    const MonthLayout layout = MonthLayoutOf(program.screen, program.kit);
    const int gridTop = program.screen.CommandBarHeight + layout.gridTop;
    if (y <= gridTop || x == 0) return std::nullopt;
    const int column = (x - 1) / std::max(layout.cellWidth, 1);
    const int row = (y - gridTop) / std::max(layout.cellHeight, 1);
    return GridCursor{std::clamp(column, 0, GridColumns - 1), std::clamp(row, 0, kMonthRows - 1)};
}

void Select(MonthViewContext& context, GridCursor cell)
{
    context.program.grid.cursor = cell;
    ShowMonthCursorMove(context.program, context.shell, false);
}

// The cells past the ends of the calendar name no day to select.
bool Selectable(const Program& program, GridCursor cell)
{
    return program.grid.CellInCalendar(AnchorSlot, cell.row * GridColumns + cell.column);
}

}  // namespace

void MonthViewTap(MonthViewContext& context, int x, int y)
{
    const std::optional<GridCursor> cell = TappedCell(context.program, x, y);
    if (!cell)
        context.shell.SendCommand(cmd::JumpToDate);
    else if (Selectable(context.program, *cell))
        Select(context, *cell);
}

void MonthViewDoubleTap(MonthViewContext& context, int x, int y)
{
    const std::optional<GridCursor> cell = TappedCell(context.program, x, y);
    if (!cell || !Selectable(context.program, *cell)) return;
    Select(context, *cell);
    context.shell.SendCharacter(ch::Return);
}

}  // namespace dz
