#pragma once

#include "views/item_view_context.h"
#include "views/week/week_view_state.h"

namespace dz {

// What the week view's input handlers act on: besides the program, the
// window and the item writes, the view's own rows and selection.
struct WeekViewContext : ItemViewContext {
    WeekViewState state;
};

// Up and Down move the selection and scroll the cursor day, Page Up and
// Down scroll its ladder (page the week in list mode), Home and End jump,
// Left and Right step a day, Shift+Up and Down a week.
void WeekKey(WeekViewContext& context, int key, KeyModifiers modifiers);

// Ctrl+C, Ctrl+X and Ctrl+V copy, cut and paste the selected cell's item,
// Ctrl+Z takes back the last change, Enter opens the cell in the input
// screen, Esc returns to the month view, and a printable character starts
// a new item with it.
void WeekChar(WeekViewContext& context, char16_t character);
void WeekCommand(WeekViewContext& context, ViewCommand command);

// A tap on the header row jumps to a date; on a day's cell selects it.
void WeekTap(WeekViewContext& context, int x, int y);

// A double tap on a cell opens it in the input screen.
void WeekDoubleTap(WeekViewContext& context, int x, int y);

// The key of the selected cell's item, or of its place when it holds none.
RecordKey WeekSelectionKey(const WeekViewContext& context);

// The selected cell of the cursor day.
VisibleRow& SelectedCell(WeekViewContext& context);

}  // namespace dz
