#pragma once

namespace dz {

class Program;
class Surface;
struct ThreeMonthLayout;

// The three calendars right of the list, with today framed and, outside
// secret mode, the days that hold records underlined when UnderLine is on;
// with ToDoHalfDisp the ToDo box below them where a line of it fits.
// Marks the grid cursor afresh.
void DrawThreeCalendars(Program& program, Surface& surface, const ThreeMonthLayout& layout);

// Moves the yellow mark from where it was painted to the cursor's day.
void PaintThreeMonthCursor(Program& program, Surface& surface);

}  // namespace dz
