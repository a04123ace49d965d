#pragma once

#include "calendar/packed_date.h"

#include <optional>

namespace dz {

// Steps through full dates that end, rather than stand still, at the end of
// the calendar: NextDay leaves 2077-12-31 unchanged, so a walk built on it
// alone would never finish there.

inline constexpr PackedDate LastDate = MakePackedDate(LastYear, 12, 31);

// A date that names a real day: a year, a month 1..12 and a day within it.
// Rule bytes and occurrence dates may come from a damaged file.
bool IsFullDate(PackedDate date);

// The day `count` days after a full date; nothing past 2077-12-31.
std::optional<PackedDate> DaysAfter(PackedDate date, int count);

// Months counted from January 1951, so that month steps are additions.
int MonthIndex(PackedDate date);

// Day `day` of the month with that index, held within the month: a day past
// its end is its last day and a day below 1 its first. Nothing past December
// 2077.
std::optional<PackedDate> DayOfIndexedMonth(int monthIndex, int day);

}  // namespace dz
