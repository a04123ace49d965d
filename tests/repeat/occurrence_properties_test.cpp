/*
 * Property tests that generate thousands of random repeat rules with starts, run SeriesOf on each,
 * and check every series against an independent model of the rule. The model maps dates to day,
 * Sunday-based week, month or year period numbers and to the weekday, week and month sets.
 * FollowsTheRule uses that model to judge each pair of neighbouring dates. StaysInOrder checks
 * order, bounds and termination. RandomRules draws both rules a user could build and arbitrary
 * decoded bytes, and its fixed seeds make every failure repeatable.
 */
#include "repeat/occurrences.h"

#include "repeat/bounded_steps.h"
#include "repeat/repeat_rule.h"
#include "repeat/rule_samples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace dz {
namespace {

using namespace repeat_test;

// Days since 1951-01-01.
int DayNumber(PackedDate date)
{
    // DayOfYear counts from 1, so one is subtracted. Every fourth year counts as a leap year,
    // which agrees with the Gregorian calendar for all years from 1901 to 2099.
    int days = DayOfYear(YearOf(date), MonthOf(date), DayOf(date)) - 1;
    for (int year = FirstYear; year < YearOf(date); ++year) days += year % 4 == 0 ? 366 : 365;
    return days;
}

// The number of the day, week (Sunday to Saturday), month or year the rule
// counts its interval in.
int PeriodNumber(const RepeatRule& rule, PackedDate date)
{
    switch (rule.kind) {
    case RepeatKind::Daily: return DayNumber(date);
    // The added day makes weeks run from Sunday to Saturday. Monday 1951-01-01 gives (0+1)/7 = 0,
    // Saturday 1951-01-06 gives 6/7 = 0, and Sunday 1951-01-07 gives 7/7 = 1.
    case RepeatKind::Weekly: return (DayNumber(date) + 1) / 7;  // 1951-01-01 was a Monday
    // Months are numbered without gaps across years, so December 2001 and January 2002 differ by
    // exactly one.
    case RepeatKind::Monthly: return YearOf(date) * 12 + MonthOf(date) - 1;
    // Yearly rules and any other kind value fall here.
    default: return YearOf(date);
    }
}

// Whether the sets of a weekly or by-position rule list the day.
bool Listed(const RepeatRule& rule, PackedDate day)
{
    const bool weekday = (rule.weekdays >> DayOfWeek(day) & 1) != 0;
    if (rule.kind == RepeatKind::Weekly) return weekday;
    const bool week = (rule.weeks >> WeekOfMonth(day) & 1) != 0;
    // A monthly rule ignores its months set, so only a yearly rule has to list the day's month.
    const bool month = rule.kind == RepeatKind::Monthly || (rule.months >> (MonthOf(day) - 1) & 1) != 0;
    return weekday && week && month;
}

// The nearest listed day before `day` in the same period.
std::optional<PackedDate> ListedEarlierInPeriod(const RepeatRule& rule, PackedDate day)
{
    const int period = PeriodNumber(rule, day);
    // The loop stops at the first calendar day so that PreviousDay is never asked to step before
    // it. Stepping out of the period also ends the search, and in both cases the result is
    // nullopt.
    for (PackedDate earlier = day; earlier > Date(FirstYear, 1, 1);) {
        PreviousDay(earlier);
        if (PeriodNumber(rule, earlier) != period) break;
        if (Listed(rule, earlier)) return earlier;
    }
    return std::nullopt;
}

// Every month has days 1..28, so a listed weekday in one of the first four
// weeks (and, for a yearly rule, a listed month) gives every period a day.
bool EveryPeriodHasAListedDay(const RepeatRule& rule)
{
    // The mask 0x0F keeps only the first four week bits, because a fifth week is missing from some
    // months.
    return rule.weekdays != 0 && (rule.weeks & 0x0F) != 0 && (rule.kind == RepeatKind::Monthly || rule.months != 0);
}

// Builds the failure message, giving every field that decides the series so that a failing random
// case can be rebuilt.
std::string Described(const RepeatRule& rule, PackedDate start)
{
    return "kind " + std::to_string(static_cast<int>(rule.kind)) + " every " + std::to_string(rule.interval) +
           (rule.byPosition ? " by position" : " by date") + " weekdays " + std::to_string(rule.weekdays) + " weeks " +
           std::to_string(rule.weeks) + " months " + std::to_string(rule.months) + " month/day " +
           std::to_string(rule.monthDay) + " from " + DatesText({start}) + " to " + DatesText({rule.end});
}

// What must hold between two neighbours of a series.
testing::AssertionResult FollowsTheRule(const RepeatRule& rule, PackedDate previous, PackedDate next)
{
    const int interval = rule.interval;
    const int step = PeriodNumber(rule, next) - PeriodNumber(rule, previous);
    // Weekly rules and by-position monthly or yearly rules pick days from their sets. Daily and
    // by-date rules instead step a fixed number of periods.
    const bool followsSets = rule.kind == RepeatKind::Weekly || (rule.kind != RepeatKind::Daily && rule.byPosition);
    if (!followsSets) {
        if (step != interval) return testing::AssertionFailure() << "a step of " << step << " periods";
        if (rule.kind == RepeatKind::Monthly) {
            // Day 31 in February 2001 gives 28, and day 0 gives 1.
            const int wanted = std::clamp(DayOf(rule.monthDay), 1, DaysInMonth(next));
            if (DayOf(next) != wanted) return testing::AssertionFailure() << "not on day " << wanted;
        }
        // The low nine bits of the packed date are compared, and the message treats them as the
        // month and day, so a yearly by-date series must keep the same month and day.
        if (rule.kind == RepeatKind::Yearly && (next & 511) != (previous & 511)) {
            return testing::AssertionFailure() << "another month or day";
        }
        return testing::AssertionSuccess();
    }

    // A weekly rule with no listed weekday is expected to land on day-of-week 6, the last day of
    // its Sunday-to-Saturday week. Listed would reject every day for such a rule.
    const bool emptyWeek = rule.kind == RepeatKind::Weekly && rule.weekdays == 0;
    if (emptyWeek ? DayOfWeek(next) != 6 : !Listed(rule, next)) return testing::AssertionFailure() << "not listed";
    const std::optional<PackedDate> earlier = ListedEarlierInPeriod(rule, next);
    // Within one period, `next` must be the listed day just after `previous`, so no listed day in
    // between may be skipped.
    if (step == 0) {
        if (earlier != previous) return testing::AssertionFailure() << "skips a listed day of the same period";
        return testing::AssertionSuccess();
    }
    // When the series moves to a later period, it must start at that period's first listed day.
    if (earlier) return testing::AssertionFailure() << "not the first listed day of its period";
    // If some periods have no listed day, such as months without a fifth week, the series skips
    // them. In that case the step may be larger than the interval but never smaller.
    const bool exact = rule.kind == RepeatKind::Weekly || EveryPeriodHasAListedDay(rule);
    if (exact ? step != interval : step < interval) {
        return testing::AssertionFailure() << "a step of " << step << " periods";
    }
    return testing::AssertionSuccess();
}

// Dates ascend, are real days and stay within the end date and the calendar.
testing::AssertionResult StaysInOrder(const RepeatRule& rule, const std::vector<PackedDate>& series)
{
    // A series that reaches SeriesCap entries is counted as one that would never end.
    if (series.size() >= SeriesCap) return testing::AssertionFailure() << "does not end";
    const PackedDate last = std::min(rule.end, CalendarEnd);
    // Only dates from the second one on are checked against the previous date, the end and
    // IsFullDate.
    for (std::size_t at = 1; at < series.size(); ++at) {
        if (series[at] <= series[at - 1]) return testing::AssertionFailure() << "goes back at " << at;
        if (series[at] > last) return testing::AssertionFailure() << "passes the end at " << at;
        if (!IsFullDate(series[at])) return testing::AssertionFailure() << "no real day at " << at;
    }
    return testing::AssertionSuccess();
}

class RandomRules {
public:
    explicit RandomRules(unsigned seed) : random_(seed) {}

    // uniform_int_distribution includes both bounds.
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    PackedDate DateBetween(int firstYear, int lastYear)
    {
        const int year = Between(firstYear, lastYear);
        const int month = Between(1, 12);
        // The day is drawn within the month's real length, so the date is always a real day.
        return Date(year, month, Between(1, DaysInMonth(Date(year, month, 1))));
    }

    // A rule as the repeat dialog or the import could make it, with a start.
    std::pair<RepeatRule, PackedDate> RuleAndStart()
    {
        RepeatRule rule;
        rule.present = true;
        rule.kind = static_cast<RepeatKind>(Between(1, 4));
        // One rule in four gets an interval from the full 1..255 range, and the rest get short
        // intervals.
        rule.interval = static_cast<std::uint8_t>(Between(0, 3) == 0 ? Between(1, 255) : Between(1, 4));
        rule.byPosition = Between(0, 1) == 1;
        // One rule in ten lists no weekday, which exercises the empty-set paths.
        rule.weekdays = static_cast<std::uint8_t>(Between(0, 9) == 0 ? 0 : Between(1, 0x7F));
        rule.weeks = static_cast<std::uint8_t>(Between(0, 0x1F));
        rule.months = static_cast<std::uint16_t>(Between(0, 0xFFF));
        const int month = Between(1, 12);
        // The month/day value carries no year, and its day stays within that month's length.
        rule.monthDay = YearLess(month, Between(1, MonthLengths[month]));

        PackedDate start = DateBetween(FirstYear, LastYear);
        // One case in ten ends on or before the start's year, possibly before the start. One in
        // ten starts near the calendar's end with an end at CalendarEnd or past it. The rest end
        // up to 1500 days after the start, falling back to CalendarEnd when DaysAfter has no date.
        const int endKind = Between(0, 9);
        if (endKind == 0) {
            rule.end = DateBetween(FirstYear, YearOf(start));
        } else if (endKind == 1) {
            start = DateBetween(2070, LastYear);
            rule.end = Between(0, 1) == 0 ? CalendarEnd : 0xFFFF;
        } else {
            rule.end = DaysAfter(start, Between(0, 1500)).value_or(CalendarEnd);
        }
        rule.start = start;
        return {rule, start};
    }

    // Any bytes at all, as a damaged file may hold them.
    std::pair<RepeatRule, PackedDate> DamagedRuleAndStart()
    {
        ShortBlob blob;
        blob.length = StoredRuleLength;
        for (std::uint8_t& byte : blob.bytes) byte = static_cast<std::uint8_t>(Between(0, 255));
        // The first byte is limited to 0..6 while every other byte is left fully random.
        blob.bytes[0] = static_cast<std::uint8_t>(Between(0, 6));
        // The start may be any 16-bit value, including packed values that are not real dates.
        return {DecodeRepeatRule(blob), static_cast<PackedDate>(Between(0, 0xFFFF))};
    }

private:
    std::mt19937 random_;
};

TEST(OccurrencePropertiesTest, EverySeriesFollowsItsRuleAndEnds)
{
    // With a fixed seed, every run sees the same 20,000 rules.
    RandomRules rules(20011128);
    int longest = 0;
    for (int round = 0; round < 20'000; ++round) {
        const auto [rule, start] = rules.RuleAndStart();
        const std::vector<PackedDate> series = SeriesOf(rule, start);
        longest = std::max(longest, static_cast<int>(series.size()));
        // ASSERT stops at the first broken series, and the message carries the rule needed to
        // rebuild it.
        ASSERT_TRUE(StaysInOrder(rule, series)) << Described(rule, start);
        for (std::size_t at = 1; at < series.size(); ++at) {
            ASSERT_TRUE(FollowsTheRule(rule, series[at - 1], series[at]))
                << DatesText({series[at - 1], series[at]}) << ", " << Described(rule, start);
        }
    }
    // Guards against the generator making only short series, which would leave long runs and the
    // cap untested.
    EXPECT_GT(longest, 1000);  // some series run for years
}

TEST(OccurrencePropertiesTest, DamagedRulesStillEnd)
{
    RandomRules rules(19510101);
    for (int round = 0; round < 5'000; ++round) {
        const auto [rule, start] = rules.DamagedRuleAndStart();
        // Bytes from a damaged record carry no meaning to check, so only ordering, bounds and
        // termination are tested.
        ASSERT_TRUE(StaysInOrder(rule, SeriesOf(rule, start))) << Described(rule, start);
    }
}

}  // namespace
}  // namespace dz
