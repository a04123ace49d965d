#include "repeat/occurrences.h"

#include "repeat/bounded_steps.h"

#include <algorithm>

namespace dz {

namespace {

using DayTest = bool (*)(const RepeatRule& rule, PackedDate day);

bool InSet(unsigned set, int member) { return (set & MaskBit(member)) != 0; }

bool OnListedWeekday(const RepeatRule& rule, PackedDate day) { return InSet(rule.weekdays, DayOfWeek(day) + 1); }

bool AtListedPlaceInMonth(const RepeatRule& rule, PackedDate day)
{
    return InSet(rule.weeks, WeekOfMonth(day) + 1) && OnListedWeekday(rule, day);
}

bool AtListedPlaceInYear(const RepeatRule& rule, PackedDate day)
{
    return InSet(rule.months, MonthOf(day)) && AtListedPlaceInMonth(rule, day);
}

// The first day from `from` to `last`, both included, that passes the test.
std::optional<PackedDate> FindDay(const RepeatRule& rule, PackedDate from, PackedDate last, DayTest test)
{
    for (std::optional<PackedDate> day = from; day && *day <= last; day = DaysAfter(*day, 1)) {
        if (test(rule, *day)) return day;
    }
    return std::nullopt;
}

// A first occurrence has no end date to stop at; a search that finds nothing
// stops at the end of the calendar instead.
PackedDate FirstListedDay(const RepeatRule& rule, PackedDate from, DayTest test)
{
    return FindDay(rule, from, LastDate, test).value_or(LastDate);
}

std::optional<PackedDate> FirstDayOfMonth(int monthIndex) { return DayOfIndexedMonth(monthIndex, 1); }

std::optional<PackedDate> FirstDayOfYear(int year) { return DayOfIndexedMonth((year - FirstYear) * 12, 1); }

// The unit a by-position rule counts its interval in, and the days it lists.
struct Period {
    int (*number)(PackedDate day);
    std::optional<PackedDate> (*firstDay)(int number);
    DayTest listed;
};

constexpr Period Months{MonthIndex, FirstDayOfMonth, AtListedPlaceInMonth};
constexpr Period Years{YearOf, FirstDayOfYear, AtListedPlaceInYear};

PackedDate FirstByPosition(const RepeatRule& rule, PackedDate start, const Period& period)
{
    return FirstListedDay(rule, period.firstDay(period.number(start)).value(), period.listed);
}

// The month/day of a yearly rule in the given year; a day past the month's
// end falls on its last day.
std::optional<PackedDate> YearlyDateIn(int year, PackedDate monthDay)
{
    const int month = MonthOf(monthDay);
    if (month < 1 || month > 12) return std::nullopt;
    return DayOfIndexedMonth((year - FirstYear) * 12 + month - 1, DayOf(monthDay));
}

// A yearly date series counts from the rule's own day every year, so that
// February 29 comes back in leap years after falling on the 28th; an
// occurrence outside the rule's month keeps its own day.
std::optional<PackedDate> NextYearlyByDate(const RepeatRule& rule, PackedDate day)
{
    const int dayOfMonth = MonthOf(rule.monthDay) == MonthOf(day) ? DayOf(rule.monthDay) : DayOf(day);
    return DayOfIndexedMonth(MonthIndex(day) + 12 * rule.interval, dayOfMonth);
}

// The rest of the day's week (Sunday to Saturday) first; then the week N - 1
// weeks after it, searched for at most seven days from its Sunday. With no
// weekday listed that search ends on the Saturday, which is taken.
std::optional<PackedDate> NextWeekly(const RepeatRule& rule, PackedDate day, PackedDate last)
{
    const std::optional<PackedDate> tomorrow = DaysAfter(day, 1);
    if (!tomorrow) return std::nullopt;
    const std::optional<PackedDate> saturday = DaysAfter(day, 6 - DayOfWeek(day));
    const PackedDate weekEnd = std::min(saturday.value_or(LastDate), last);
    if (const std::optional<PackedDate> later = FindDay(rule, *tomorrow, weekEnd, OnListedWeekday)) return later;

    std::optional<PackedDate> next = saturday ? DaysAfter(*saturday, 7 * (rule.interval - 1)) : std::nullopt;
    for (int step = 0; step < 7 && next; ++step) {
        next = DaysAfter(*next, 1);
        if (next && OnListedWeekday(rule, *next)) break;
    }
    return next;
}

// Searches on from the day after `day`. A listed day in the same period is
// the answer; one found in a later period p sends the search to the start of
// period p + N - 1, and again until the day found lies in the period where
// that search began. The period grows at every round and no search passes
// `last`, so the walk ends at the latest with the calendar.
std::optional<PackedDate> NextByPosition(const RepeatRule& rule, PackedDate day, PackedDate last, const Period& period)
{
    int searched = period.number(day);
    std::optional<PackedDate> from = DaysAfter(day, 1);
    while (from) {
        const std::optional<PackedDate> found = FindDay(rule, *from, last, period.listed);
        if (!found || period.number(*found) == searched) return found;
        searched = period.number(*found) + rule.interval - 1;
        from = period.firstDay(searched);
    }
    return std::nullopt;
}

// The next date by the rule's kind, before the test against the end date.
std::optional<PackedDate> FollowingDate(const RepeatRule& rule, PackedDate day, PackedDate last)
{
    const int interval = rule.interval;
    switch (rule.kind) {
    case RepeatKind::Daily: return DaysAfter(day, interval);
    case RepeatKind::Weekly: return NextWeekly(rule, day, last);
    case RepeatKind::Monthly:
        if (rule.byPosition) return NextByPosition(rule, day, last, Months);
        return DayOfIndexedMonth(MonthIndex(day) + interval, DayOf(rule.monthDay));
    case RepeatKind::Yearly:
        if (rule.byPosition) return NextByPosition(rule, day, last, Years);
        return NextYearlyByDate(rule, day);
    default: return std::nullopt;
    }
}

}  // namespace

PackedDate FirstOccurrence(const RepeatRule& rule, PackedDate start)
{
    if (!IsFullDate(start)) return start;
    switch (rule.kind) {
    case RepeatKind::Weekly: return FirstListedDay(rule, start, OnListedWeekday);
    case RepeatKind::Monthly:
        if (rule.byPosition) return FirstByPosition(rule, start, Months);
        return DayOfIndexedMonth(MonthIndex(start), DayOf(rule.monthDay)).value();
    case RepeatKind::Yearly:
        if (rule.byPosition) return FirstByPosition(rule, start, Years);
        return YearlyDateIn(YearOf(start), rule.monthDay).value_or(start);
    default: return start;
    }
}

std::optional<PackedDate> NextOccurrence(const RepeatRule& rule, PackedDate occurrence)
{
    if (rule.interval == 0 || !IsFullDate(occurrence)) return std::nullopt;
    const PackedDate last = std::min(rule.end, LastDate);
    const std::optional<PackedDate> next = FollowingDate(rule, occurrence, last);
    if (next && *next <= last) return next;
    return std::nullopt;
}

}  // namespace dz
