#pragma once

#include "calendar/packed_date.h"

#include <QImage>

namespace dz {

class Program;

// The schedule view of `date` in the program's open schedule, drawn as the
// program draws it, opening at the start of the day, into a view area of
// width × height. Needs a QGuiApplication.
QImage RenderScheduleView(Program& program, PackedDate date, int width, int height);

}  // namespace dz
