#pragma once

namespace dz {

class Program;
class Surface;

// How much of the schedule view a draw renews.
struct ScheduleDraw {
    bool full = true;         // the whole surface, the small calendars too
    bool scrollOnly = false;  // the day list still holds: header and rows only
    bool refind = true;       // afterwards select the row of RememberedStep
};

// Draws the cursor day into the surface and selects a row.
void DrawScheduleView(Program& program, Surface& surface, ScheduleDraw draw);

// Moves the inversion from the previously selected row to SelectedRow and
// remembers the step of the row, so that a redraw finds it again.
void SelectRow(Program& program, Surface& surface);

// Marks the grid cursor's day in the left small calendar, unmarking the one
// marked before.
void MarkCalendarCursor(Program& program, Surface& surface);

}  // namespace dz
