/*
 * Fits the three-month view into the View interface. It holds one ScheduleViewContext and passes
 * it to the input functions for keys and taps and to the schedule view's handlers for characters
 * and commands. Painting goes through PaintThreeMonthView into the program's back buffer.
 */
#include "views/three_month/three_month_view.h"

#include "views/program.h"
#include "views/selection_key.h"
#include "views/three_month/three_month_view_input.h"
#include "views/three_month/three_month_view_paint.h"

#include <utility>

namespace dz {

ThreeMonthView::ThreeMonthView(Program& program, ViewShell& shell, StoreNewItem storeItem, DeleteCurrentItem deleteItem)
    : context_{program, shell, std::move(storeItem), std::move(deleteItem)}
{}

// The view opens with the cursor's month in the middle calendar.
void ThreeMonthView::OnShow()
{
    CalendarGrid& grid = context_.program.grid;
    // Cursor rows are numbered slot * GridRows + week, so dividing by GridRows gives the slot the
    // cursor is in.
    grid.ReanchorOnCursor(grid.cursor.row / GridRows, ShownRows::Six);
}

RecordKey ThreeMonthView::SelectionKey() const { return ListSelectionKey(context_.program); }

void ThreeMonthView::Paint()
{
    // Nothing is drawn without a back buffer; the empty braces take ThreeMonthDraw's defaults: a
    // full draw, a rebuilt list and a re-found row.
    if (context_.program.backBuffer) PaintThreeMonthView(context_.program, *context_.program.backBuffer, {});
}

void ThreeMonthView::OnKeyDown(int key, KeyModifiers modifiers) { ThreeMonthKey(context_, key, modifiers); }

void ThreeMonthView::OnTap(int x, int y) { ThreeMonthTap(context_, x, y); }

void ThreeMonthView::OnDoubleTap(int x, int y) { ThreeMonthDoubleTap(context_, x, y); }

}  // namespace dz
