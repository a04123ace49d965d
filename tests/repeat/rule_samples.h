#pragma once

#include "calendar/packed_date.h"
#include "repeat/occurrences.h"
#include "repeat/repeat_rule.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dz::repeat_test {

constexpr PackedDate Date(int year, int month, int day) { return MakePackedDate(year, month, day); }

constexpr PackedDate YearLess(int month, int day) { return static_cast<PackedDate>(month * 32 + day); }

inline constexpr PackedDate CalendarEnd = Date(2077, 12, 31);

// Set members by name.
inline constexpr std::uint8_t Sunday = 1 << 0;
inline constexpr std::uint8_t Monday = 1 << 1;
inline constexpr std::uint8_t Tuesday = 1 << 2;
inline constexpr std::uint8_t Wednesday = 1 << 3;
inline constexpr std::uint8_t Thursday = 1 << 4;
inline constexpr std::uint8_t Friday = 1 << 5;
inline constexpr std::uint8_t Saturday = 1 << 6;

inline constexpr std::uint8_t FirstWeek = 1 << 0;
inline constexpr std::uint8_t SecondWeek = 1 << 1;
inline constexpr std::uint8_t FourthWeek = 1 << 3;
inline constexpr std::uint8_t FifthWeek = 1 << 4;

constexpr std::uint16_t Month(int month) { return static_cast<std::uint16_t>(1 << (month - 1)); }

inline RepeatRule Rule(RepeatKind kind, int interval, PackedDate end)
{
    RepeatRule rule;
    rule.present = true;
    rule.kind = kind;
    rule.interval = static_cast<std::uint8_t>(interval);
    rule.end = end;
    return rule;
}

inline RepeatRule Daily(int interval, PackedDate end) { return Rule(RepeatKind::Daily, interval, end); }

inline RepeatRule Weekly(int interval, PackedDate end, std::uint8_t weekdays)
{
    RepeatRule rule = Rule(RepeatKind::Weekly, interval, end);
    rule.weekdays = weekdays;
    return rule;
}

inline RepeatRule MonthlyByDate(int interval, PackedDate end, int day)
{
    RepeatRule rule = Rule(RepeatKind::Monthly, interval, end);
    rule.monthDay = static_cast<PackedDate>(day);
    return rule;
}

inline RepeatRule MonthlyByPosition(int interval, PackedDate end, std::uint8_t weeks, std::uint8_t weekdays)
{
    RepeatRule rule = Rule(RepeatKind::Monthly, interval, end);
    rule.byPosition = true;
    rule.weeks = weeks;
    rule.weekdays = weekdays;
    return rule;
}

inline RepeatRule YearlyByDate(int interval, PackedDate end, int month, int day)
{
    RepeatRule rule = Rule(RepeatKind::Yearly, interval, end);
    rule.monthDay = YearLess(month, day);
    return rule;
}

inline RepeatRule YearlyByPosition(int interval, PackedDate end, std::uint16_t months, std::uint8_t weeks,
                                   std::uint8_t weekdays)
{
    RepeatRule rule = MonthlyByPosition(interval, end, weeks, weekdays);
    rule.kind = RepeatKind::Yearly;
    rule.months = months;
    return rule;
}

// Every second week from 2001/11/5 to 2002/11/5 on Monday and Thursday, with
// the first week, November and 11/5 kept for the other kinds.
inline RepeatRule ExampleRule()
{
    RepeatRule rule = Weekly(2, Date(2002, 11, 5), Monday | Thursday);
    rule.start = Date(2001, 11, 5);
    rule.monthDay = YearLess(11, 5);
    rule.weeks = FirstWeek;
    rule.months = Month(11);
    return rule;
}

// The same fields behind a length byte of 0.
inline RepeatRule Absent(RepeatRule rule)
{
    rule.present = false;
    return rule;
}

// More than the calendar has days: a series this long would mean a walk that
// does not end.
inline constexpr std::size_t SeriesCap = 50'000;

// The dates of the series anchored on `start`, the first and every next one,
// at most SeriesCap of them.
inline std::vector<PackedDate> SeriesOf(const RepeatRule& rule, PackedDate start)
{
    std::vector<PackedDate> series{FirstOccurrence(rule, start)};
    while (series.size() < SeriesCap) {
        const std::optional<PackedDate> next = NextOccurrence(rule, series.back());
        if (!next) break;
        series.push_back(*next);
    }
    return series;
}

// "y/m/d y/m/d ...", so that a table of series reads like a calendar.
inline std::string DatesText(const std::vector<PackedDate>& dates)
{
    std::string text;
    for (const PackedDate date : dates) {
        if (!text.empty()) text += ' ';
        text += std::to_string(YearOf(date)) + '/' + std::to_string(MonthOf(date)) + '/' + std::to_string(DayOf(date));
    }
    return text;
}

}  // namespace dz::repeat_test
