#pragma once

#include <array>
#include <cstdint>

namespace dz {

class Clock;

// A date in 16 bits: (year - 1950) * 512 + month * 32 + day. Three forms share
// the encoding and are told apart by value: a full date (>= 512), a year-less
// month/day (32..511) and a bare day of the month (< 32). Full dates compare in
// calendar order as plain numbers, which the store's sort key relies on.
using PackedDate = std::uint16_t;

// A time of day as hour * 64 + minute. Hours past 23 are moments after the
// following midnight that still belong to the item's day (24:30, 25:00).
using PackedTime = std::int32_t;

// The years the 7-bit year field can hold; year 0 of the field means "no year".
inline constexpr int FirstYear = 1951;
inline constexpr int LastYear = 2077;

// Days of each month of a common year, indexed by month 1..12. Entry 0 is zero
// so that summing entries 0..m-1 gives the days before month m.
inline constexpr std::array<int, 13> MonthLengths{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Weekday corrections per month (January first) for the weekday formula.
inline constexpr std::array<int, 12> CommonYearWeekdayOffsets{0, 3, 3, 6, 1, 4, 6, 2, 5, 0, 3, 5};
inline constexpr std::array<int, 12> LeapYearWeekdayOffsets{0, 3, 4, 0, 2, 5, 0, 3, 6, 1, 4, 6};

constexpr PackedDate MakePackedDate(int year, int month, int day)
{
    return static_cast<PackedDate>((year - 1950) * 512 + month * 32 + day);
}

// A date of the year-less form: a month and a day that recur every year.
constexpr PackedDate MakeYearLessDate(int month, int day) { return static_cast<PackedDate>(month * 32 + day); }

constexpr PackedTime MakePackedTime(int hour, int minute) { return hour * 64 + minute; }

// The calendar year of a full date; 0 for the year-less and day-only forms.
constexpr int YearOf(PackedDate date) { return date >= 512 ? (date >> 9) + 1950 : 0; }

constexpr int MonthOf(PackedDate date) { return (date >> 5) & 15; }

constexpr int DayOf(PackedDate date) { return date & 31; }

int TimeToMinutes(PackedTime time);

// Quotient and remainder both truncate toward zero, so a negative count gives
// a negative time (-30 minutes is -30, -90 minutes is -64 - 30). Callers that
// subtract times depend on receiving it unchanged.
PackedTime MinutesToTime(int minutes);

// Sums do not wrap at midnight: 23:50 + 0:20 is 24:10.
PackedTime AddTimes(PackedTime a, PackedTime b);
PackedTime SubtractTimes(PackedTime a, PackedTime b);

// 0 Sunday .. 6 Saturday, for a full date.
int DayOfWeek(PackedDate date);

// Which occurrence of its weekday in the month the day is: 0 first .. 4 fifth.
int WeekOfMonth(PackedDate date);

// Length of the date's month. Every year divisible by four is a leap year,
// which is exact for 1951..2077; a year-less February has 28 days.
int DaysInMonth(PackedDate date);

// 1..366.
int DayOfYear(int year, int month, int day);

// Step a full or year-less date by one day in place. A year-less date wraps
// round the year (12/31 -> 1/1 and back). A full date stops at the limits of
// the encoding: 2077-12-31 has no next day and 1951-01-01 no previous one, so
// those are left unchanged.
void NextDay(PackedDate& date);
void PreviousDay(PackedDate& date);

// The bit of member n (1..32) in a weekday, week-of-month or month set; 0 for
// any other n. Weekday w is MaskBit(w + 1), week k is MaskBit(k + 1), month m
// is MaskBit(m).
std::uint32_t MaskBit(int n);

// The local date and time of the moment it was read; never kept across calls.
struct Today {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
};

Today ReadToday(const Clock& clock);

}  // namespace dz
