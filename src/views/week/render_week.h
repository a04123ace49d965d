#pragma once

#include "calendar/packed_date.h"

#include <QImage>

namespace dz {

class Program;

// The week view of the week holding `date` in the program's open schedule,
// drawn as the program draws it with `date` selected and the ladders
// opening at the start of the day, into a view area of width × height.
// Needs a QGuiApplication.
QImage RenderWeekView(Program& program, PackedDate date, int width, int height);

}  // namespace dz
