/*
 * Carries out arithmetic on packed dates and times: weekdays and day-of-year counts from the month
 * tables, month lengths under the every-fourth-year leap rule, and stepping a date by one day in
 * place. The day steps unpack year, month and day, adjust them, and Repack encodes the result
 * again, in the year-less form when the year field was empty.
 */
#include "calendar/packed_date.h"

#include "seams/clock.h"

namespace dz {

namespace {

bool IsValidMonth(int month) { return month >= 1 && month <= 12; }

// Dates come from files too; a damaged month field must not index past the
// tables, so it reads as a month of no days.
int CommonMonthLength(int month) { return IsValidMonth(month) ? MonthLengths[month] : 0; }

int WeekdayOffset(int year, int month)
{
    if (!IsValidMonth(month)) return 0;
    return year % 4 == 0 ? LeapYearWeekdayOffsets[month - 1] : CommonYearWeekdayOffsets[month - 1];
}

// The year field is checked rather than the calendar year: a year-less date
// (field 0) is never in a leap year.
bool InLeapYear(PackedDate date) { return date >= 512 && YearOf(date) % 4 == 0; }

PackedDate Repack(int year, int month, int day)
{
    return year != 0 ? MakePackedDate(year, month, day) : MakeYearLessDate(month, day);
}

}  // namespace

int TimeToMinutes(PackedTime time) { return (time >> 6) * 60 + (time & 63); }

// For example, 90 minutes gives 1 * 64 + 30 = 94.
PackedTime MinutesToTime(int minutes) { return (minutes / 60) * 64 + minutes % 60; }

PackedTime AddTimes(PackedTime a, PackedTime b) { return MinutesToTime(TimeToMinutes(a) + TimeToMinutes(b)); }

PackedTime SubtractTimes(PackedTime a, PackedTime b) { return MinutesToTime(TimeToMinutes(a) - TimeToMinutes(b)); }

int DayOfWeek(PackedDate date)
{
    // The year is read from the raw field, not through YearOf, so a year-less date counts as 1950.
    const int year = (date >> 9) + 1950;
    const int month = MonthOf(date);
    // For example, 2024-01-01 gives (1 + 0 + 2024 + 506 + 4) % 7 = 2535 % 7 = 1, a Monday.
    return (DayOf(date) + WeekdayOffset(year, month) + year + (year + 3) / 4 + 4) % 7;
}

int WeekOfMonth(PackedDate date) { return (DayOf(date) - 1) / 7; }

int DaysInMonth(PackedDate date)
{
    const int month = MonthOf(date);
    return month == 2 && InLeapYear(date) ? 29 : CommonMonthLength(month);
}

int DayOfYear(int year, int month, int day)
{
    int days = day;
    // The before <= 12 bound keeps a bad month from reading past MonthLengths; 2024/3/1 sums to 1
    // + 31 + 28 + 1 = 61.
    for (int before = 1; before < month && before <= 12; ++before) days += MonthLengths[before];
    if (year % 4 == 0 && month > 2) ++days;
    return days;
}

void NextDay(PackedDate& date)
{
    int year = YearOf(date);
    int month = MonthOf(date);
    int day = DayOf(date) + 1;
    // A leap February rolls over only at day 30, so day 29 is kept, which the common-year length
    // of 28 would not allow.
    if (month == 2 && InLeapYear(date)) {
        if (day == 30) {
            month = 3;
            day = 1;
        }
    } else if (day > CommonMonthLength(month)) {
        day = 1;
        if (month == 12) {
            // Returning before Repack leaves the last date unchanged even though day was already
            // reset.
            if (year == LastYear) return;
            // A year-less date keeps field 0, so December 31 wraps to January 1 of no year.
            if (year != 0) ++year;
            month = 1;
        } else {
            ++month;
        }
    }
    date = Repack(year, month, day);
}

void PreviousDay(PackedDate& date)
{
    int year = YearOf(date);
    int month = MonthOf(date);
    int day = DayOf(date) - 1;
    // March 1 of a leap year steps back to February 29, a day the common-year table does not have.
    if (month == 3 && day == 0 && InLeapYear(date)) {
        month = 2;
        day = 29;
    } else if (day == 0) {
        if (month == 1) {
            if (year == FirstYear) return;
            if (year != 0) --year;
            month = 12;
            day = 31;
        } else {
            --month;
            day = CommonMonthLength(month);
        }
    }
    date = Repack(year, month, day);
}

// The range check keeps the shift within 0..31; for example, MaskBit(1) is 1 and MaskBit(32) is
// the top bit.
std::uint32_t MaskBit(int n) { return n >= 1 && n <= 32 ? std::uint32_t{1} << (n - 1) : 0; }

Today ReadToday(const Clock& clock)
{
    const LocalTime now = clock.Now();
    return Today{now.year, now.month, now.day, now.hour, now.minute};
}

}  // namespace dz
