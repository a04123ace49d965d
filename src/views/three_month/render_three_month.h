#pragma once

#include "calendar/packed_date.h"

#include <QImage>

namespace dz {

class Program;

// The three-month view of `date` in the program's open schedule, drawn as
// the program draws it, the list opening at the start of the day, into a
// view area of width × height. Needs a QGuiApplication.
QImage RenderThreeMonthView(Program& program, PackedDate date, int width, int height);

}  // namespace dz
