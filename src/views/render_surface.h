#pragma once

#include "calendar/packed_date.h"

namespace dz {

class Program;
class Surface;

// A fresh back buffer of a view area of width × height with the drawing kit
// made as the main window makes it for that width, the icons found beside
// the program named by the ExecuteName setting. Needs a QGuiApplication.
Surface& PrepareRenderSurface(Program& program, int width, int height);

// The same for a view of the day lists: the view current, the grid on
// `date`, and the ladders opening at the start of the day, as after the
// month view.
Surface& PrepareDayListRender(Program& program, int viewMode, PackedDate date, int width, int height);

}  // namespace dz
