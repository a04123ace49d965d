#pragma once

#include <QRect>

namespace dz {

class Program;
class Surface;

// The small list of due ToDo items that the schedule view shows in place of
// its second calendar: a frame, and a line per item as far as the box
// reaches, in the font selected. Reads the ToDo list afresh.
void DrawToDoBox(Program& program, Surface& surface, const QRect& box);

}  // namespace dz
