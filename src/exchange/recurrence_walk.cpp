/*
 * Expands an RFC 5545 recurrence rule into its occurrences by brute force. ReadWalkedRule turns
 * the text into a WalkedRule of plain lists and refuses any part it cannot honour.
 * RecurrenceWalker then fills in what the rule leaves open from the start. Run steps through every
 * calendar day from the start to the end of kLastYear, keeps the days that pass DayMatches, and
 * tests each hour, minute and second of those days against InStep. The weekday, week-number and
 * interval checks all work on the same proleptic Gregorian day numbers, and WalkRecurrence checks
 * the start date before the walk.
 */
#include "exchange/recurrence_walk.h"

#include "exchange/rule_pieces.h"
#include "exchange/rule_weekday_codes.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace dz {

namespace {

// The order matters: Fill compares frequencies with >, so each value must come after every finer
// one.
enum class WalkFrequency { Secondly, Minutely, Hourly, Daily, Weekly, Monthly, Yearly };

// The last year the walk visits; WalkRecurrence also refuses a start after it.
constexpr int kLastYear = 2077;
// The most moments one walk tests: more than fifty thousand occurrences of
// any rule of days or hours, yet a bound on one of every second.
constexpr std::int64_t kMostTests = 20'000'000;

// One BYDAY entry, with number counting the weekday's occurrences in the month or year and
// negative numbers counting from its end: "2TU" gives {2, 2} and "-1FR" gives {-1, 5}.
struct NumberedDay {
    int number = 0;   // 0 for every such weekday
    int weekday = 0;  // 0 Sunday .. 6 Saturday
};

// Empty lists mean the part was not given. weekStart uses the same 0 Sunday to 6 Saturday
// numbering as NumberedDay. The count stays empty without COUNT, and then only the caller's limit
// caps the walk.
struct WalkedRule {
    WalkFrequency frequency = WalkFrequency::Daily;
    int interval = 1;
    std::optional<std::size_t> count;
    int weekStart = 1;  // Monday
    std::vector<int> seconds, minutes, hours, monthDays, yearDays, weekNumbers, months;
    std::vector<NumberedDay> days;
};

// Index of a two-letter code in kRuleWeekdayCodes, compared directly with WeekdayOfDay's 0 Sunday
// to 6 Saturday numbering.
std::optional<int> WeekdayOfCode(std::string_view code)
{
    for (int weekday = 0; weekday < 7; ++weekday)
        if (kRuleWeekdayCodes[weekday] == code) return weekday;
    return std::nullopt;
}

// Appends each comma-separated number in lowest to highest. A 0 is refused only in lists that
// allow negatives (month days, year days, weeks), where 0 counts from neither end. An empty value
// is one empty piece, which RuleNumber refuses.
bool ReadNumberList(std::string_view list, int lowest, int highest, std::vector<int>& numbers)
{
    for (const std::string_view piece : SplitRuleText(list, ',')) {
        const std::optional<int> number = RuleNumber(piece);
        if (!number || *number < lowest || *number > highest || (*number == 0 && lowest < 0)) return false;
        numbers.push_back(*number);
    }
    return true;
}

// Each piece is a two-letter weekday code with an optional signed number before it. An explicit
// "0MO" or "+0MO" is refused because number 0 is kept for unnumbered days.
bool ReadWeekdayList(std::string_view list, std::vector<NumberedDay>& days)
{
    for (const std::string_view piece : SplitRuleText(list, ',')) {
        if (piece.size() < 2) return false;
        const std::optional<int> weekday = WeekdayOfCode(piece.substr(piece.size() - 2));
        const std::string_view number = piece.substr(0, piece.size() - 2);
        const std::optional<int> n = number.empty() ? std::optional<int>(0) : RuleNumber(number);
        if (!weekday || !n || *n < -53 || *n > 53 || (*n == 0 && !number.empty())) return false;
        days.push_back({*n, *weekday});
    }
    return true;
}

// Any part other than FREQ, INTERVAL, COUNT, WKST, UNTIL and the BY lists read here (BYSETPOS
// among them) refuses the whole rule. UNTIL is skipped because the caller passes it already
// converted. A repeated part overwrites a single value but appends to a list.
std::optional<WalkedRule> ReadWalkedRule(std::string_view text)
{
    WalkedRule rule;
    bool frequency = false;
    const std::optional<std::vector<RulePart>> parts = SplitRuleParts(text);
    if (!parts) return std::nullopt;
    for (const auto& [name, value] : *parts) {
        bool read = true;
        if (name == "FREQ") {
            constexpr std::string_view kNames[] = {"SECONDLY", "MINUTELY", "HOURLY", "DAILY",
                                                   "WEEKLY",   "MONTHLY",  "YEARLY"};
            const auto* found = std::ranges::find(kNames, value);
            read = found != std::end(kNames);
            rule.frequency = static_cast<WalkFrequency>(found - std::begin(kNames));
            frequency = true;
        } else if (name == "INTERVAL") {
            const std::optional<int> interval = RuleNumber(value);
            read = interval && *interval >= 1;
            rule.interval = interval.value_or(1);
        } else if (name == "COUNT") {
            const std::optional<int> count = RuleNumber(value);
            read = count && *count >= 1;
            rule.count = static_cast<std::size_t>(count.value_or(1));
        } else if (name == "WKST") {
            const std::optional<int> weekday = WeekdayOfCode(value);
            read = weekday.has_value();
            rule.weekStart = weekday.value_or(1);
        } else if (name == "BYSECOND") {
            read = ReadNumberList(value, 0, 60, rule.seconds);
        } else if (name == "BYMINUTE") {
            read = ReadNumberList(value, 0, 59, rule.minutes);
        } else if (name == "BYHOUR") {
            read = ReadNumberList(value, 0, 23, rule.hours);
        } else if (name == "BYMONTHDAY") {
            read = ReadNumberList(value, -31, 31, rule.monthDays);
        } else if (name == "BYYEARDAY") {
            read = ReadNumberList(value, -366, 366, rule.yearDays);
        } else if (name == "BYWEEKNO") {
            read = ReadNumberList(value, -53, 53, rule.weekNumbers);
        } else if (name == "BYMONTH") {
            read = ReadNumberList(value, 1, 12, rule.months);
        } else if (name == "BYDAY") {
            read = ReadWeekdayList(value, rule.days);
        } else if (name != "UNTIL") {
            read = false;
        }
        if (!read) return std::nullopt;
    }
    if (!frequency) return std::nullopt;
    // Numbered weekdays are counted only within a month or a year. A numbered day in a daily,
    // weekly or finer rule, or in a yearly rule with BYWEEKNO, refuses the rule.
    const bool numbered = std::ranges::any_of(rule.days, [](const NumberedDay& day) { return day.number != 0; });
    const bool numberedHasMeaning = rule.frequency == WalkFrequency::Monthly ||
                                    (rule.frequency == WalkFrequency::Yearly && rule.weekNumbers.empty());
    if (numbered && !numberedHasMeaning) return std::nullopt;
    return rule;
}

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
std::int64_t CivilDayNumber(int year, int month, int day)
{
    // Years are counted from March so the leap day falls at a year's end, and January and February
    // belong to the year before. For example, 1970-01-01 becomes year 1969, era 4, year of era 369
    // and day of year 306, giving 719468 − 719468 = 0.
    year -= month <= 2 ? 1 : 0;
    // Floors the division for negative years so each 400-year era holds exactly 146097 days.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    // The day of the year from 1 March: month lengths from March repeat in five-month runs of 153
    // days.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// Day 0 was a Thursday, hence +4; the second modulo keeps negative day numbers in 0..6.
int WeekdayOfDay(std::int64_t dayNumber) { return static_cast<int>(((dayNumber + 4) % 7 + 7) % 7); }

bool IsGregorianLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int MonthLength(int year, int month)
{
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsGregorianLeap(year) ? 29 : kDays[month - 1];
}

// The first day of week 1 of the year: the week, starting on `weekStart`,
// that holds at least four days of the year.
std::int64_t FirstDayOfWeekOne(int year, int weekStart)
{
    const std::int64_t january1 = CivilDayNumber(year, 1, 1);
    // The offset is how many days 1 January lies past the week start. With an offset up to 3, the
    // week holding 1 January has at least four days of the year and begins offset days earlier;
    // otherwise week 1 begins at the next week start. With Monday weeks, Friday 1 January 2021
    // (offset 4) gives 4 January.
    const int offset = (WeekdayOfDay(january1) - weekStart + 7) % 7;
    return offset <= 3 ? january1 - offset : january1 + 7 - offset;
}

// The week number of a day and the number of weeks of the year it belongs to.
std::pair<int, int> WeekNumberOf(std::int64_t dayNumber, int year, int weekStart)
{
    // A day before week 1 falls in the previous week-year, and one on or after next year's week 1
    // falls in that year. The weeks count of 52 or 53 for that week-year is what negative BYWEEKNO
    // numbers count back from.
    int weekYear = year;
    if (dayNumber < FirstDayOfWeekOne(year, weekStart))
        --weekYear;
    else if (dayNumber >= FirstDayOfWeekOne(year + 1, weekStart))
        ++weekYear;
    const std::int64_t first = FirstDayOfWeekOne(weekYear, weekStart);
    const int weeks = static_cast<int>((FirstDayOfWeekOne(weekYear + 1, weekStart) - first) / 7);
    return {static_cast<int>((dayNumber - first) / 7) + 1, weeks};
}

// Whether `value` is listed, counting negative numbers back from `count`.
bool ListedCounting(const std::vector<int>& list, int value, int count)
{
    // A negative n matches count + 1 + n, so -1 with a count of 30 is 30; a positive number past
    // count (31 in April) matches nothing.
    return std::ranges::any_of(list, [&](int n) { return n == value || n == value - count - 1; });
}

class RecurrenceWalker {
public:
    RecurrenceWalker(const WalkedRule& rule, WallClock start) : rule_(rule), start_(start)
    {
        startDay_ = CivilDayNumber(start.year, start.month, start.day);
        // What the rule leaves open comes from the start.
        const bool daysOpen =
            rule.weekNumbers.empty() && rule.yearDays.empty() && rule.monthDays.empty() && rule.days.empty();
        // When no day part is given, a yearly rule takes the start's month (unless BYMONTH is
        // given) and the start's day, a monthly rule the start's day, and a weekly rule the
        // start's weekday. Daily and finer rules leave every day open for InStep to filter.
        if (daysOpen && rule.frequency == WalkFrequency::Yearly) {
            if (rule_.months.empty()) rule_.months = {start.month};
            rule_.monthDays = {start.day};
        } else if (daysOpen && rule.frequency == WalkFrequency::Monthly) {
            rule_.monthDays = {start.day};
        } else if (daysOpen && rule.frequency == WalkFrequency::Weekly) {
            rule_.days = {{0, WeekdayOfDay(startDay_)}};
        }
        // For FREQ=HOURLY, hours stay all 24 for InStep to pick, while minutes and seconds are the
        // start's. Second 60 only appears through BYSECOND.
        Fill(rule_.hours, WalkFrequency::Hourly, start.hour, 24);
        Fill(rule_.minutes, WalkFrequency::Minutely, start.minute, 60);
        Fill(rule_.seconds, WalkFrequency::Secondly, start.second, 60);
        // Sorting keeps each day's moments in time order, which Run relies on to stop at the first
        // moment past until and to expect the start first.
        std::ranges::sort(rule_.hours);
        std::ranges::sort(rule_.minutes);
        std::ranges::sort(rule_.seconds);
    }

    bool DayMatches(int year, int month, int day, std::int64_t dayNumber) const
    {
        // Each given list must hold the day, and negative entries count from the year's, month's
        // or week-year's end.
        if (!rule_.months.empty() && std::ranges::find(rule_.months, month) == rule_.months.end()) return false;
        const int daysInYear = IsGregorianLeap(year) ? 366 : 365;
        const int yearDay = static_cast<int>(dayNumber - CivilDayNumber(year, 1, 1)) + 1;
        if (!rule_.yearDays.empty() && !ListedCounting(rule_.yearDays, yearDay, daysInYear)) return false;
        if (!rule_.monthDays.empty() && !ListedCounting(rule_.monthDays, day, MonthLength(year, month))) return false;
        if (!rule_.weekNumbers.empty()) {
            const auto [week, weeks] = WeekNumberOf(dayNumber, year, rule_.weekStart);
            if (!ListedCounting(rule_.weekNumbers, week, weeks)) return false;
        }
        if (rule_.days.empty()) return true;
        const int weekday = WeekdayOfDay(dayNumber);
        // Numbered weekdays count within the month when the rule is monthly or has BYMONTH, and
        // within the year otherwise.
        const bool inMonth = rule_.frequency == WalkFrequency::Monthly || !rule_.months.empty();
        const int place = inMonth ? day : yearDay;
        const int length = inMonth ? MonthLength(year, month) : daysInYear;
        return std::ranges::any_of(rule_.days, [&](const NumberedDay& d) {
            if (d.weekday != weekday) return false;
            if (d.number == 0) return true;
            // (place - 1) / 7 + 1 is which such weekday the day is, so the 15th is the 3rd.
            // Counting from the end, in a 30-day month the 24th and 30th both give 1 (last) and
            // the 23rd gives 2.
            return d.number > 0 ? (place - 1) / 7 + 1 == d.number : (length - place) / 7 + 1 == -d.number;
        });
    }

    // Whether the period of the moment is one the interval counts.
    bool InStep(int year, int month, std::int64_t dayNumber, int hour, int minute, int second) const
    {
        // Periods are counted from the start's period. Run skips moments before the start, so
        // every difference here is zero or more and % gives the place in the cycle. With
        // INTERVAL=2 only periods an even number away from the start's pass.
        const std::int64_t interval = rule_.interval;
        const std::int64_t days = dayNumber - startDay_;
        switch (rule_.frequency) {
        case WalkFrequency::Yearly: return (year - start_.year) % interval == 0;
        case WalkFrequency::Monthly: return ((year - start_.year) * 12 + month - start_.month) % interval == 0;
        case WalkFrequency::Weekly: {
            // Moves a day back to the start of its week, so week periods follow weekStart and WKST
            // changes which weeks a weekly interval keeps.
            const auto weekBegin = [&](std::int64_t d) { return d - (WeekdayOfDay(d) - rule_.weekStart + 7) % 7; };
            return ((weekBegin(dayNumber) - weekBegin(startDay_)) / 7) % interval == 0;
        }
        case WalkFrequency::Daily: return days % interval == 0;
        case WalkFrequency::Hourly: return (days * 24 + hour - start_.hour) % interval == 0;
        case WalkFrequency::Minutely:
            return ((days * 24 + hour - start_.hour) * 60 + minute - start_.minute) % interval == 0;
        case WalkFrequency::Secondly:
            return (((days * 24 + hour - start_.hour) * 60 + minute - start_.minute) * 60 + second - start_.second) %
                       interval ==
                   0;
        }
        return false;
    }

    std::optional<std::vector<WallClock>> Run(const std::optional<WallClock>& until, std::size_t limit) const
    {
        std::vector<WallClock> found;
        std::int64_t tests = 0;
        // COUNT and limit both cap the result, and the smaller wins. A limit of 0 still returns
        // the start alone, since the size check follows the push.
        const std::size_t most = std::min(limit, rule_.count.value_or(limit));
        for (int year = start_.year; year <= kLastYear; ++year)
            for (int month = 1; month <= 12; ++month)
                for (int day = 1; day <= MonthLength(year, month); ++day) {
                    const std::int64_t dayNumber = CivilDayNumber(year, month, day);
                    if (dayNumber < startDay_ || !DayMatches(year, month, day, dayNumber)) continue;
                    for (const int hour : rule_.hours)
                        for (const int minute : rule_.minutes)
                            for (const int second : rule_.seconds) {
                                // Every combination on a matching day counts as a test, including
                                // ones before the start or out of step. Passing kMostTests gives
                                // nothing rather than a cut-short list.
                                if (++tests > kMostTests) return std::nullopt;
                                const WallClock moment{year, month, day, hour, minute, second};
                                if (moment < start_ || !InStep(year, month, dayNumber, hour, minute, second)) continue;
                                // Moments ascend, so the first one past until ends the walk with
                                // what was found.
                                if (until && moment > *until) return found;
                                // The first moment that passes every test must be the start
                                // itself; otherwise the start is not an occurrence and the rule
                                // yields nothing.
                                if (found.empty() && moment != start_) return std::nullopt;
                                found.push_back(moment);
                                if (found.size() >= most) return found;
                            }
                }
        return found;
    }

private:
    // A time part without a list of its own: the start's, unless the rule
    // repeats more often than that part changes.
    void Fill(std::vector<int>& list, WalkFrequency part, int fromStart, int count) const
    {
        // A list given by the rule is kept as it stands.
        if (!list.empty()) return;
        if (rule_.frequency > part) {
            list = {fromStart};
            return;
        }
        for (int value = 0; value < count; ++value) list.push_back(value);
    }

    // rule_ holds the filled and sorted lists. startDay_ is the start's day number, used by Run to
    // skip earlier days and by InStep to count periods.
    WalkedRule rule_;
    WallClock start_;
    std::int64_t startDay_ = 0;
};

}  // namespace

std::optional<std::vector<WallClock>> WalkRecurrence(std::string_view rule, WallClock start,
                                                     std::optional<WallClock> until, std::size_t limit)
{
    const std::optional<WalkedRule> read = ReadWalkedRule(rule);
    // Only the start's date is checked here, so a start past kLastYear or with an impossible month
    // or day yields nothing before any walk.
    if (!read || start.year > kLastYear || start.month < 1 || start.month > 12 || start.day < 1 ||
        start.day > MonthLength(start.year, start.month))
        return std::nullopt;
    std::optional<std::vector<WallClock>> found = RecurrenceWalker(*read, start).Run(until, limit);
    // An empty result, from an until before the start or no matching day from the start on, is
    // turned into nothing like any other failed walk.
    if (found && found->empty()) return std::nullopt;
    return found;
}

}  // namespace dz
