#pragma once

#include "calendar/packed_date.h"

#include <QImage>

namespace dz {

class Program;

// The ToDo view of the program's open schedule with the cursor on `date`,
// drawn as the program draws it, into a view area of width × height. The
// days left count from the program's clock. Needs a QGuiApplication.
QImage RenderToDoView(Program& program, PackedDate date, int width, int height);

}  // namespace dz
