/*
 * WeekView hands its events to the week handlers and painter. All of them share one
 * WeekViewContext, which holds the program, the shell, the item writers and the view's state.
 */
#include "views/week/week_view.h"

#include "views/program.h"
#include "views/week/week_view_paint.h"

#include <utility>

namespace dz {

WeekView::WeekView(Program& program, ViewShell& shell, StoreNewItem storeItem, DeleteCurrentItem deleteItem)
    : context_{{program, shell, std::move(storeItem), std::move(deleteItem)}, {}}
{}

// The week is a row of the five-row grid.
void WeekView::OnShow()
{
    CalendarGrid& grid = context_.program.grid;
    grid.ReanchorOnCursor(grid.cursor.row / GridRows, ShownRows::Five);
}

// Today's marks move to the new day.
void WeekView::OnDayChanged() { context_.shell.RedrawView(); }

RecordKey WeekView::SelectionKey() const { return WeekSelectionKey(context_); }

void WeekView::Paint()
{
    Program& program = context_.program;
    // Nothing is drawn without a back buffer. A paint rebuilds the week's lists and finds the
    // selected row again from the remembered step.
    if (program.backBuffer) DrawWeekView(program, context_.state, *program.backBuffer, WeekDraw::Rebuild, true);
}

void WeekView::OnCharacter(char16_t character) { WeekChar(context_, character); }

void WeekView::OnKeyDown(int key, KeyModifiers modifiers) { WeekKey(context_, key, modifiers); }

void WeekView::OnTap(int x, int y) { WeekTap(context_, x, y); }

void WeekView::OnDoubleTap(int x, int y) { WeekDoubleTap(context_, x, y); }

}  // namespace dz
