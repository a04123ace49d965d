/*
 * Forwards the month view's View calls to the month input and paint functions, all acting on one
 * context that holds the program, the shell and the paste writer; showing the view reanchors the
 * grid on the cursor with five week rows.
 */
#include "views/month/month_view.h"

#include "views/month/month_view_paint.h"
#include "views/program.h"

#include <utility>

namespace dz {

MonthView::MonthView(Program& program, ViewShell& shell, StoreNewItem storeItem)
    : context_{program, shell, std::move(storeItem)}
{}

void MonthView::OnShow()
{
    CalendarGrid& grid = context_.program.grid;
    grid.ReanchorOnCursor(grid.cursor.row / GridRows, ShownRows::Five);
}

// Today's mark moves to the new day.
void MonthView::OnDayChanged() { context_.shell.RedrawView(); }

RecordKey MonthView::SelectionKey() const { return MonthSelectionKey(context_.program); }

void MonthView::Paint()
{
    // Without a back buffer there is nowhere to draw, so painting does nothing.
    if (context_.program.backBuffer) PaintMonthView(context_.program, *context_.program.backBuffer);
}

void MonthView::OnCharacter(char16_t character) { MonthViewChar(context_, character); }

void MonthView::OnKeyDown(int key, KeyModifiers modifiers) { MonthViewKey(context_, key, modifiers); }

void MonthView::OnTap(int x, int y) { MonthViewTap(context_, x, y); }

void MonthView::OnDoubleTap(int x, int y) { MonthViewDoubleTap(context_, x, y); }

}  // namespace dz
