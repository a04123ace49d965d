#pragma once

#include "calendar/packed_date.h"
#include "views/render_surface.h"

#include <QImage>

namespace dz {

class Program;

// The month view of the program's open schedule with the cursor on `date`,
// drawn as the program draws it into a view area of width × height: the
// drawing kit is made as the main window makes it for that width, with the
// icons found beside the program named by the ExecuteName setting. Needs a
// QGuiApplication.
QImage RenderMonthView(Program& program, PackedDate date, int width, int height);

}  // namespace dz
