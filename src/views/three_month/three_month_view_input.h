#pragma once

#include "views/schedule_view_chars.h"

namespace dz {

// Left and Right step a day and Shift+Up and Down a week through the three
// calendars, Ctrl+Up and Down page them by three months; Up, Down, Page Up,
// Page Down, Home and End act on the list as in the schedule view.
void ThreeMonthKey(ScheduleViewContext& context, int key, KeyModifiers modifiers);

// A tap on a calendar's day selects it, below the calendars opens 日付, on
// the list selects a row.
void ThreeMonthTap(ScheduleViewContext& context, int x, int y);

// A double tap on a day opens the month view there, below the calendars
// 日付, on a list row the row's item.
void ThreeMonthDoubleTap(ScheduleViewContext& context, int x, int y);

}  // namespace dz
