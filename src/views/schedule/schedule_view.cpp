#include "views/schedule/schedule_view.h"

#include "views/program.h"
#include "views/schedule/schedule_view_paint.h"
#include "views/selection_key.h"

#include <utility>

namespace dz {

ScheduleView::ScheduleView(Program& program, ViewShell& shell, StoreNewItem storeItem, DeleteCurrentItem deleteItem)
    : context_{program, shell, std::move(storeItem), std::move(deleteItem)}
{}

// The small calendars below the day show six weeks.
void ScheduleView::OnShow()
{
    CalendarGrid& grid = context_.program.grid;
    grid.ReanchorOnCursor(grid.cursor.row / GridRows, ShownRows::Six);
}

// Today's marks and the hour graph's now line move to the new day.
void ScheduleView::OnDayChanged() { context_.shell.RedrawView(); }

RecordKey ScheduleView::SelectionKey() const { return ListSelectionKey(context_.program); }

void ScheduleView::Paint()
{
    if (context_.program.backBuffer) DrawScheduleView(context_.program, *context_.program.backBuffer, ScheduleDraw{});
}

void ScheduleView::OnCharacter(char16_t character) { ScheduleChar(context_, character); }

void ScheduleView::OnKeyDown(int key, KeyModifiers modifiers) { ScheduleKey(context_, key, modifiers); }

void ScheduleView::OnTap(int x, int y) { ScheduleTap(context_, x, y); }

void ScheduleView::OnDoubleTap(int x, int y) { ScheduleDoubleTap(context_, x, y); }

}  // namespace dz
