#pragma once

#include "calendar/month_grid.h"

#include <QString>

#include <array>

namespace dz {

// The column heads, Sunday first.
extern const std::array<QString, GridColumns> kMonthWeekdayNames;

// "January" .. "December"; empty for anything else.
const char* EnglishMonthName(int month);

// "November 2001 (2001 / 11)": the English month name, the year, and the year
// and month again as numbers.
QString MonthViewTitle(GridMonth month);

// Two characters: a blank before the days 1..9.
QString MonthDayNumber(int day);

}  // namespace dz
