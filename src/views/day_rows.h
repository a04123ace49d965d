#pragma once

#include "calendar/packed_date.h"
#include "day_list/day_list.h"

namespace dz {

class Program;
class Surface;
struct ListViewState;
struct RowGeometry;
struct ScheduleLayout;

// The day lists of the schedule and three-month views, drawn as rows of a
// ladder or of a list. What follows is shared by both views.

// Reads the day's items, with their locations, into day list slot 0.
void RebuildDayList(Program& program, const ScheduleLayout& layout, PackedDate date, DayViewFilter filter);

// The ladder opens at FirstStep: the first timed entry at or after it.
void PlaceLadder(ListViewState& state, const DayList& list, const ScheduleLayout& layout);

// Draws the rows in the mid font from the scroll positions and remembers
// the step the ladder now opens at.
void DrawDayRows(Program& program, Surface& surface, const ScheduleLayout& layout, const RowGeometry& geometry);

// The row that shows RememberedStep again after a redraw, or the row of the
// item a search landed on.
int RefoundRow(ListViewState& state, const ScheduleLayout& layout);

// RememberedStep from the selected row: its step, or the marks of an
// untimed item and of an empty row of list mode.
void RememberSelectedStep(ListViewState& state, const ScheduleLayout& layout);

}  // namespace dz
