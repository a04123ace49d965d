#pragma once

namespace dz {

class CalendarGrid;

// The cursor of the three-month view walks the days of its three calendars
// (grid slots 5, 0 and 1, top to bottom) and never rests on a day of
// another month shown in a calendar's first or last week.

// A day back (-1) or on (+1). Past the calendar's month the cursor goes to
// the last day of the calendar above, or the first day of the one below;
// the top and bottom calendars wrap round to each other.
void StepThreeMonthDay(CalendarGrid& grid, int direction);

// A week back (-1) or on (+1). Past the calendar's month the cursor goes,
// as a day step does, to the calendar above or below, wrapping round, and
// lands on the same weekday in that month's last or first week.
void StepThreeMonthWeek(CalendarGrid& grid, int direction);

// Pages the three calendars by three months back (-1) or on (+1), stopping
// early where the calendar's ends would leave a calendar without days; the
// cursor stays in its calendar, on a day of that month. False when the
// calendars were already at that end.
bool PageThreeMonths(CalendarGrid& grid, int direction);

// Whether `cell` of `slot` is a day of the slot's month and of the calendar.
bool ThreeMonthDayCell(const CalendarGrid& grid, int slot, int cell);

}  // namespace dz
