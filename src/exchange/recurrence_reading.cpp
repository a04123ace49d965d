#include "exchange/recurrence_reading.h"
#include "exchange/rule_pieces.h"
#include "exchange/rule_weekday_codes.h"

#include <array>
#include <string>
#include <vector>

namespace dz {

namespace {

// Adds the BYDAY list to the rule's sets: plain weekdays, or weekdays of a
// numbered week (1..5) that set the week set too. False for anything else,
// or for plain and numbered days mixed.
bool ReadDays(std::string_view list, RepeatRule& rule)
{
    for (const std::string_view day : SplitRuleText(list, ',')) {
        if (day.size() < 2) return false;
        const std::string_view name = day.substr(day.size() - 2);
        int weekday = 0;
        while (weekday < 7 && kRuleWeekdayCodes[weekday] != name) ++weekday;
        if (weekday == 7) return false;
        rule.weekdays |= static_cast<std::uint8_t>(1 << weekday);
        if (day.size() == 2) {
            if (rule.byPosition) return false;
            continue;
        }
        const std::optional<int> week = RuleNumber(day.substr(0, day.size() - 2));
        if (!week || *week < 1 || *week > 5 || (rule.weekdays != (1 << weekday) && !rule.byPosition)) return false;
        rule.byPosition = true;
        rule.weeks |= static_cast<std::uint8_t>(1 << (*week - 1));
    }
    return true;
}

bool ReadMonths(std::string_view list, RepeatRule& rule)
{
    for (const std::string_view piece : SplitRuleText(list, ',')) {
        const std::optional<int> month = RuleNumber(piece);
        if (!month || *month < 1 || *month > 12) return false;
        rule.months |= static_cast<std::uint16_t>(1 << (*month - 1));
    }
    return true;
}

}  // namespace

std::optional<RepeatRule> RuleOfRecurrence(std::string_view recurrence, PackedDate start)
{
    RepeatRule rule;
    rule.present = true;
    rule.interval = 1;
    rule.start = start;
    rule.monthDay = static_cast<PackedDate>(start & 0x1FF);
    std::optional<int> monthDay;
    bool lastOfSeveral = false;
    bool lastOnly = false;
    bool days = false;
    const std::optional<std::vector<RulePart>> parts = SplitRuleParts(recurrence);
    if (!parts) return std::nullopt;
    for (const auto& [name, value] : *parts) {
        if (name == "FREQ") {
            const std::array<std::string_view, 4> kinds{"DAILY", "WEEKLY", "MONTHLY", "YEARLY"};
            for (std::size_t k = 0; k < kinds.size(); ++k)
                if (kinds[k] == value) rule.kind = static_cast<RepeatKind>(k + 1);
        } else if (name == "INTERVAL") {
            const std::optional<int> interval = RuleNumber(value);
            if (!interval || *interval < 1 || *interval > 255) return std::nullopt;
            rule.interval = static_cast<std::uint8_t>(*interval);
        } else if (name == "BYDAY") {
            if (!ReadDays(value, rule)) return std::nullopt;
            days = true;
        } else if (name == "BYMONTHDAY") {
            // One day, or the last of several as a day past a month's end
            // that falls on its last day ("28,29,30;BYSETPOS=-1").
            // The month's last day (-1) is a day no month goes past.
            const std::vector<std::string_view> listed = SplitRuleText(value, ',');
            monthDay = listed.back() == "-1" && listed.size() == 1 ? std::optional<int>(31) : RuleNumber(listed.back());
            if (!monthDay || *monthDay < 1 || *monthDay > 31) return std::nullopt;
            lastOfSeveral = listed.size() > 1;
        } else if (name == "BYSETPOS") {
            if (value != "-1") return std::nullopt;
            lastOnly = true;
        } else if (name == "BYMONTH") {
            if (!ReadMonths(value, rule)) return std::nullopt;
        } else if (name != "UNTIL" && name != "COUNT" && name != "WKST") {
            return std::nullopt;
        }
    }
    if (rule.kind == RepeatKind::None || lastOfSeveral != lastOnly) return std::nullopt;
    if (monthDay) rule.monthDay = static_cast<PackedDate>((rule.monthDay & 0x1E0) | *monthDay);
    // A rule without the sets its kind reads takes them from the start.
    if (!days) rule.weekdays = static_cast<std::uint8_t>(1 << DayOfWeek(start));
    if (!rule.months) rule.months = static_cast<std::uint16_t>(1 << (MonthOf(start) - 1));
    if (rule.byPosition && monthDay) return std::nullopt;
    return rule;
}

}  // namespace dz
