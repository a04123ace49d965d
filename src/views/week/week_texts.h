#pragma once

#include "calendar/packed_date.h"

#include <QString>

namespace dz {

// The month in the top-left corner: "11月 '01" when DateFormat is not 0,
// else "2001/11".
QString WeekMonthTitle(int year, int month, int dateFormat);

// A day column's head, between "<" and ">" for today and blanks otherwise:
// "<水 28>" when DateFormat is not 0, else " 11/28 水 ".
QString WeekDayHeader(PackedDate date, bool today, int dateFormat);

// The cursor day's head when the time column floats beside it, with the
// whole date: " 水 11月 28,01 " or " 2001/11/28 水 ", or without the
// weekday where room is short: " 11月 28,01 ", " 2001/11/28 ".
QString WeekCursorDayHeader(PackedDate date, bool today, int dateFormat, bool withWeekday = true);

}  // namespace dz
