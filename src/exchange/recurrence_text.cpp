#include "exchange/recurrence_text.h"
#include "exchange/rule_weekday_codes.h"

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

// The day of the month; a day past the month's end takes the last day
// there is, which is the last of the days from 28 up to it.
std::string ByMonthDay(int day)
{
    if (day < 1) return ";BYMONTHDAY=1";
    if (day <= 28) return ";BYMONTHDAY=" + std::to_string(day);
    std::string days = ";BYMONTHDAY=28";
    for (int d = 29; d <= day; ++d) days += "," + std::to_string(d);
    return days + ";BYSETPOS=-1";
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
    case RepeatKind::Weekly: return "FREQ=WEEKLY" + interval + Part("BYDAY", ByDay(rule, false));
    case RepeatKind::Monthly:
        if (rule.byPosition) return "FREQ=MONTHLY" + interval + Part("BYDAY", ByDay(rule, true));
        return "FREQ=MONTHLY" + interval + ByMonthDay(day);
    case RepeatKind::Yearly:
        if (rule.byPosition)
            return "FREQ=YEARLY" + interval + Part("BYMONTH", ByMonth(rule)) + Part("BYDAY", ByDay(rule, true));
        return "FREQ=YEARLY" + interval + ";BYMONTH=" + std::to_string(MonthOf(rule.monthDay)) + ByMonthDay(day);
    case RepeatKind::None: break;
    }
    return {};
}

}  // namespace dz
