#pragma once

#include "calendar/packed_date.h"

#include <QString>

namespace dz {

// The day in the header: "水曜 November 28, 2001" when DateFormat is not 0,
// else "2001 / 11 / 28 (水)".
QString ScheduleDateTitle(PackedDate date, int dateFormat);

// The day of the year and the days left of it: "332/33".
QString DayOfYearText(PackedDate date);

// A row's time, "%2d:%2.2d"; in the 12-hour display the hours after noon
// count again from 1 (13..24 as 1..12, 25..31 as 1..7).
QString RowTimeLabel(PackedTime time, bool twelveHour);

// An hour of the hour graph: the 12-hour display shows 12 for noon and
// midnight and the hour modulo 12 otherwise.
QString GraphHourLabel(int hour, bool twelveHour);

// A small calendar's title: "November 2001" when DateFormat is not 0, else
// "2001 / 11".
QString CalendarTitle(int year, int month, int dateFormat);

// The one-character weekday heads of the small calendars, Sunday first.
QString CalendarWeekdayHead(int weekday);

}  // namespace dz
