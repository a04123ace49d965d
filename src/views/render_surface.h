#pragma once

#include "calendar/packed_date.h"

namespace dz {

class Program;
class Surface;

// The main window's client area when it first opens.
inline constexpr int kFreshClientWidth = 240;
inline constexpr int kFreshClientHeight = 294;
// The height the main window's command bar asks for, measured on the
// program's own toolbar (the same under X and offscreen).
inline constexpr int kCommandBarHeight = 21;
// What is left of a fresh client area for the views.
inline constexpr int kFreshViewHeight = kFreshClientHeight - kCommandBarHeight;

// A fresh back buffer of a view area of width × height with the drawing kit
// made as the main window makes it for that width, the icons found beside
// the program named by the ExecuteName setting. Needs a QGuiApplication.
Surface& PrepareRenderSurface(Program& program, int width, int height);

// The same for a view of the day lists: the view current, the grid on
// `date`, and the ladders opening at the start of the day, as after the
// month view.
Surface& PrepareDayListRender(Program& program, int viewMode, PackedDate date, int width, int height);

}  // namespace dz
