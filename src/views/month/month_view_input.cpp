#include "views/month/month_view_input.h"

#include "program/command_ids.h"
#include "views/clipboard_item.h"
#include "views/edit_commands.h"
#include "views/escape_exit.h"
#include "views/month/month_layout.h"
#include "views/month/month_view_repaint.h"
#include "views/program.h"
#include "views/typed_new_item.h"

#include <algorithm>
#include <optional>

namespace dz {

namespace {

// How a key moves the cursor, if it does.
struct MonthKeyMove {
    std::optional<CursorStep> step;
    int monthChange = 0;
};

std::optional<MonthKeyMove> MoveOfKey(int key, KeyModifiers modifiers)
{
    const bool paging = modifiers.shift || modifiers.control;
    switch (key) {
    case vk::Left: return MonthKeyMove{CursorStep::Left};
    case vk::Right: return MonthKeyMove{CursorStep::Right};
    case vk::Up: return paging ? MonthKeyMove{std::nullopt, -1} : MonthKeyMove{CursorStep::Up};
    case vk::Down: return paging ? MonthKeyMove{std::nullopt, 1} : MonthKeyMove{CursorStep::Down};
    case vk::PageUp: return MonthKeyMove{std::nullopt, -1};
    case vk::PageDown: return MonthKeyMove{std::nullopt, 1};
    default: return std::nullopt;
    }
}

// The clipboard's item goes onto the selected day as a new item, with the
// secrecy of the current mode; then the view shows it.
void PasteItem(MonthViewContext& context)
{
    if (!ReadPastedItem(context.program)) return;
    context.storeItem(true, true);
    context.shell.RedrawView();
}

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

void MonthViewKey(MonthViewContext& context, int key, KeyModifiers modifiers)
{
    const std::optional<MonthKeyMove> move = MoveOfKey(key, modifiers);
    if (!move) return;
    CalendarGrid& grid = context.program.grid;
    const GridMonth before = grid.GridAnchor();
    if (move->step)
        grid.MoveGridCursor(*move->step, ShownRows::Five);
    else
        grid.ChangeGridMonth(move->monthChange);
    ShowMonthCursorMove(context.program, context.shell, grid.GridAnchor() != before);
}

void MonthViewCommand(MonthViewContext& context, ViewCommand command)
{
    switch (command) {
    case ViewCommand::Paste: PasteItem(context); return;
    case ViewCommand::Undo: UndoLastChange(context.program, context.shell); return;
    default: return;  // a day has no item of its own to cut, copy or delete
    }
}

RecordKey MonthSelectionKey(const Program& program)
{
    return {program.grid.CursorDate(), 1, static_cast<std::uint16_t>(MakePackedTime(program.settings.DefStartTime, 0)),
            0};
}

void MonthViewChar(MonthViewContext& context, char16_t character)
{
    Program& program = context.program;
    if (RanAsEditCommand(character, [&context](ViewCommand command) { MonthViewCommand(context, command); })) return;
    switch (character) {
    case ch::Return:
        program.grid.ReanchorOnCursor(AnchorSlot, ShownRows::Five);
        context.shell.SendCommand(cmd::ScheduleView);
        return;
    case ch::Escape: ExitByEscape(program.settings.EscapeExit, context.shell); return;
    default: break;
    }
    if (character >= u' ') StartTypedItem(program, context.shell, MonthSelectionKey(program), character);
}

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
    MonthViewChar(context, ch::Return);
}

}  // namespace dz
