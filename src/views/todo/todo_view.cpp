#include "views/todo/todo_view.h"

#include "views/program.h"
#include "views/todo/todo_view_paint.h"

#include <utility>

namespace dz {

ToDoView::ToDoView(Program& program, ViewShell& shell, StoreNewItem storeItem, ReplaceCurrentItem replaceItem,
                   ShiftProbe shiftHeld)
    : context_{program, shell, std::move(storeItem), std::move(replaceItem), std::move(shiftHeld)}
{}

// Days left and overdue marks count from the new day.
void ToDoView::OnDayChanged() { context_.shell.RedrawView(); }

RecordKey ToDoView::SelectionKey() const { return ToDoSelectionKey(context_.program); }

void ToDoView::Paint()
{
    // Without a back buffer nothing is drawn. Shift is probed only when a probe was supplied; an
    // empty std::function counts as not held.
    if (context_.program.backBuffer)
        DrawToDoView(context_.program, *context_.program.backBuffer, true, context_.shiftHeld && context_.shiftHeld());
}

void ToDoView::OnCharacter(char16_t character) { ToDoChar(context_, character); }

void ToDoView::OnKeyDown(int key, KeyModifiers) { ToDoKey(context_, key); }

void ToDoView::OnTap(int x, int y) { ToDoTap(context_, x, y); }

void ToDoView::OnDoubleTap(int x, int y) { ToDoDoubleTap(context_, x, y); }

void ToDoView::OnCommand(ViewCommand command) { ToDoCommand(context_, command); }

}  // namespace dz
