#pragma once

#include "views/schedule_view_chars.h"

namespace dz {

// Up and Down move the selection and scroll the list, Page Up and Down
// scroll the ladder, Home and End jump, Left and Right step a day,
// Shift+Up and Down a week, Ctrl+Up and Down a month.
void ScheduleKey(ScheduleViewContext& context, int key, KeyModifiers modifiers);

// Taps on the small calendars pick a day or page back, on the hour graph
// move the ladder to that hour, on the list select a row.
void ScheduleTap(ScheduleViewContext& context, int x, int y);

// A double tap on a row opens it in the input screen.
void ScheduleDoubleTap(ScheduleViewContext& context, int x, int y);

}  // namespace dz
