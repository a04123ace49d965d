#include "calendar/day_count.h"

namespace dz {

namespace {

// Days since the end of 1950; every fourth year is a leap year in the
// calendar's years, so counting them needs no century rule.
int DayNumber(PackedDate date)
{
    const int year = YearOf(date);
    const int leapYearsBefore = (year - 1) / 4 - 1950 / 4;
    return (year - 1951) * 365 + leapYearsBefore + DayOfYear(year, MonthOf(date), DayOf(date));
}

}  // namespace

PackedDate TodayDate(const Clock& clock)
{
    const Today today = ReadToday(clock);
    return MakePackedDate(today.year, today.month, today.day);
}

int DaysBetween(PackedDate from, PackedDate to) { return DayNumber(to) - DayNumber(from); }

}  // namespace dz
