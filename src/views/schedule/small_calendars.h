#pragma once

namespace dz {

class Program;
class Surface;
struct ScheduleLayout;

// Below the list: the cursor month and the next one (or, with ToDoDayDisp,
// the ToDo box), with today framed and, outside secret mode,
// the days that hold records underlined when UnderLine is on.
void DrawSmallCalendars(Program& program, Surface& surface, const ScheduleLayout& layout);

}  // namespace dz
