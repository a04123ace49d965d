#include "exchange/recurrence_text.h"
#include "exchange/rule_weekday_codes.h"

#include <algorithm>
#include <array>

namespace dz {

namespace {

// The weekdays of the set, each once or, by position, once per week of the
// week set ("1MO,3MO").
std::string ByDay(const RepeatRule& rule, bool byPosition)
{
    std::string days;
    for (int week = 0; week < (byPosition ? 5 : 1); ++week) {
        if (byPosition && !(rule.weeks & (1 << week))) continue;
        for (int weekday = 0; weekday < 7; ++weekday) {
            if (!(rule.weekdays & (1 << weekday))) continue;
            if (!days.empty()) days += ',';
            if (byPosition) days += std::to_string(week + 1);
            days += kRuleWeekdayCodes[weekday];
        }
    }
    return days;
}

std::string ByMonth(const RepeatRule& rule)
{
    std::string months;
    for (int month = 1; month <= 12; ++month) {
        if (!(rule.months & (1 << (month - 1)))) continue;
        if (!months.empty()) months += ',';
        months += std::to_string(month);
    }
    return months;
}

// The day of a monthly rule; the 31st, past the end of every shorter
// month, is the month's last day, which every reader takes as -1. The 29th
// and 30th are written as they are: the calendar store adds the last days
// of the months they pass.
std::string MonthlyDay(int day)
{
    if (day >= 31) return ";BYMONTHDAY=-1";
    return ";BYMONTHDAY=" + std::to_string(std::max(day, 1));
}

// The day of a yearly rule, never past the longest its month can be (leap
// years included); the store adds February's 28th in the other years.
std::string YearlyDay(int month, int day)
{
    constexpr std::array<int, 12> kLongest{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int longest = month >= 1 && month <= 12 ? kLongest[month - 1] : 31;
    return ";BYMONTHDAY=" + std::to_string(std::clamp(day, 1, longest));
}

// A part of the rule, left out when its list is empty.
std::string Part(const char* name, const std::string& list)
{
    return list.empty() ? std::string() : std::string(";") + name + "=" + list;
}

}  // namespace

std::string RecurrenceText(const RepeatRule& rule)
{
    if (!rule.present) return {};
    const std::string interval = ";INTERVAL=" + std::to_string(rule.interval ? rule.interval : 1);
    const int day = DayOf(rule.monthDay);
    switch (rule.kind) {
    case RepeatKind::Daily: return "FREQ=DAILY" + interval;
    // Our weeks run from Sunday, which decides which weeks every other
    // week takes.
    case RepeatKind::Weekly: return "FREQ=WEEKLY" + interval + Part("BYDAY", ByDay(rule, false)) + ";WKST=SU";
    case RepeatKind::Monthly:
        if (rule.byPosition) return "FREQ=MONTHLY" + interval + Part("BYDAY", ByDay(rule, true));
        return "FREQ=MONTHLY" + interval + MonthlyDay(day);
    case RepeatKind::Yearly:
        if (rule.byPosition)
            return "FREQ=YEARLY" + interval + Part("BYMONTH", ByMonth(rule)) + Part("BYDAY", ByDay(rule, true));
        return "FREQ=YEARLY" + interval + ";BYMONTH=" + std::to_string(MonthOf(rule.monthDay)) +
               YearlyDay(MonthOf(rule.monthDay), day);
    case RepeatKind::None: break;
    }
    return {};
}

}  // namespace dz
