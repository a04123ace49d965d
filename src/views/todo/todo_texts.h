#pragma once

#include "calendar/packed_date.h"

#include <QString>

namespace dz {

// A due date: "11月 28 2001" when DateFormat is not 0, else "2001/11/28".
QString DueDateText(PackedDate date, int dateFormat);

// A start time: "13:30" when TimeFormat is not 0; otherwise with the
// suffix a before 13:00, m from 25:00 on (the hour less 24), p between
// (the hour less 12): " 1:30p".
QString ToDoTimeText(PackedTime time, int timeFormat);

}  // namespace dz
