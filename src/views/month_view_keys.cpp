/*
 * Maps arrow and page keys in the month view to cursor moves: MoveOfKey turns a key and its
 * modifiers into a one-cell step or a month change, and MonthViewKey applies it to the program's
 * grid and repaints.
 */
#include "app/program.h"
#include "views/month_view_handlers.h"
#include "views/month_view_repaint.h"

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
    // Shift or Ctrl turns Up and Down into a month page, as Page Up and Down are.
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
    // The anchor is compared with its value from before the move, so a step into another month
    // also counts as a change.
    ShowMonthCursorMove(context.program, context.shell, grid.GridAnchor() != before);
}

}  // namespace dz
