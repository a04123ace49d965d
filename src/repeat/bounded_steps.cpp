/*
 * Date steps that report nothing at the calendar's end instead of standing still there. Month
 * arithmetic works on a flat index counted from January of FirstYear.
 */
#include "repeat/bounded_steps.h"

#include <algorithm>

namespace dz {

namespace {

// The index of December of LastYear, the highest index DayOfIndexedMonth accepts.
constexpr int LastMonthIndex = (LastYear - FirstYear) * 12 + 11;

}  // namespace

bool IsFullDate(PackedDate date)
{
    const int month = MonthOf(date);
    const int day = DayOf(date);
    return date >= 512 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(date);
}

std::optional<PackedDate> DaysAfter(PackedDate date, int count)
{
    for (int step = 0; step < count; ++step) {
        // This is tested before each step because NextDay would stay on LastDate forever. A count
        // of 0 or less gives the date back unchanged.
        if (date >= LastDate) return std::nullopt;
        NextDay(date);
    }
    return date;
}

int MonthIndex(PackedDate date) { return (YearOf(date) - FirstYear) * 12 + MonthOf(date) - 1; }

std::optional<PackedDate> DayOfIndexedMonth(int monthIndex, int day)
{
    if (monthIndex < 0 || monthIndex > LastMonthIndex) return std::nullopt;
    const int year = FirstYear + monthIndex / 12;
    const int month = monthIndex % 12 + 1;
    const int length = DaysInMonth(MakePackedDate(year, month, 1));
    // Clamping keeps the day inside the month: day 31 of February in a non-leap year gives the
    // 28th, and day 0 gives the 1st.
    return MakePackedDate(year, month, std::clamp(day, 1, length));
}

}  // namespace dz
