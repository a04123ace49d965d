#pragma once

#include "views/item_view_context.h"

namespace dz {

// What the schedule view's input handlers act on.
using ScheduleViewContext = ItemViewContext;

// Up and Down move the selection and scroll the list, Page Up and Down
// scroll the ladder, Home and End jump, Left and Right step a day,
// Shift+Up and Down a week, Ctrl+Up and Down a month.
void ScheduleKey(ScheduleViewContext& context, int key, KeyModifiers modifiers);

// Ctrl+C, Ctrl+X and Ctrl+V copy, cut and paste the selected item, Ctrl+Z
// takes back the last change, Enter opens the selected row in the input
// screen, Esc returns to the month view, and a printable character starts
// a new item with it.
void ScheduleChar(ScheduleViewContext& context, char16_t character);
void ScheduleCommand(ScheduleViewContext& context, ViewCommand command);

// Taps on the small calendars pick a day or page back, on the hour graph
// move the ladder to that hour, on the list select a row.
void ScheduleTap(ScheduleViewContext& context, int x, int y);

// A double tap on a row opens it in the input screen.
void ScheduleDoubleTap(ScheduleViewContext& context, int x, int y);

// The delete command (削除) on the selected row's item.
void DeleteSelectedRow(ScheduleViewContext& context);

}  // namespace dz
