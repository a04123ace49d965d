#pragma once

#include "calendar/packed_date.h"

#include <QImage>

namespace dz {

class Program;

// The main window's client area when it first opens.
inline constexpr int kFreshClientWidth = 240;
inline constexpr int kFreshClientHeight = 294;
// The height the main window's command bar asks for, measured on the
// program's own toolbar (the same under X and offscreen).
inline constexpr int kCommandBarHeight = 21;
// What is left of a fresh client area for the views.
inline constexpr int kFreshViewHeight = kFreshClientHeight - kCommandBarHeight;

// The month view of the program's open schedule with the cursor on `date`,
// drawn as the program draws it into a view area of width × height: the
// drawing kit is made as the main window makes it for that width, with the
// icons found beside the program named by the ExecuteName setting. Needs a
// QGuiApplication.
QImage RenderMonthView(Program& program, PackedDate date, int width, int height);

}  // namespace dz
