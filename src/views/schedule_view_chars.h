#pragma once

#include "views/item_view_context.h"

namespace dz {

// The characters and edit commands of the views that show the day's list
// with its selected row: the schedule view and the three-month view.

// What the handlers of both views act on.
using ScheduleViewContext = ItemViewContext;

// Ctrl+C, Ctrl+X and Ctrl+V copy, cut and paste the selected item, Ctrl+Z
// takes back the last change, Enter opens the selected row in the input
// screen, Esc returns to the month view, and a printable character starts
// a new item with it.
void ScheduleChar(ScheduleViewContext& context, char16_t character);
void ScheduleCommand(ScheduleViewContext& context, ViewCommand command);

}  // namespace dz
