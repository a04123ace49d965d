/*
 * Example-based tests for SeriesOf, FirstOccurrence and NextOccurrence. Whole series come from a
 * fixture file, with one case per line as "name | rule text | expected dates". Each rule text goes
 * through ReadRuleText and each result is compared as DatesText. The in-file tables cover what
 * rule text cannot express. These are ends past the calendar, the first occurrence anchored in the
 * start's period, and the ways NextOccurrence ends a series, such as a zero interval, unknown
 * kinds or invalid dates.
 */
#include "repeat/occurrences.h"

#include "calendar/unicode_text.h"
#include "exchange/rule_text_reader.h"
#include "repeat/rule_samples.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace dz {
namespace {

using namespace repeat_test;

constexpr std::uint8_t EveryWeekday = 0x7F;
// A packed date after CalendarEnd, which only a damaged record could hold as an end.
constexpr PackedDate BeyondCalendar = 0xFFFF;

// The series cases are lines of text in series_cases.txt, so that a new
// case is one more line.
TEST(OccurrencesTest, SeriesFollowTheirRules)
{
    // DZ_FIXTURE_DIR is a macro supplied when the test is compiled.
    std::ifstream table(std::string(DZ_FIXTURE_DIR) + "/repeat/series_cases.txt");
    ASSERT_TRUE(table) << "series_cases.txt is missing";
    int cases = 0;
    for (std::string line; std::getline(table, line);) {
        // Blank lines and lines starting with '#' are skipped, so the file can hold comments.
        if (line.empty() || line.front() == '#') continue;
        const std::size_t ruleAt = line.find(" | ");
        const std::size_t seriesAt = line.find(" | ", ruleAt + 3);
        // A line with fewer than two " | " separators fails here, before any of its fields are
        // used.
        ASSERT_NE(seriesAt, std::string::npos) << "not three fields: " << line;
        const std::string name = line.substr(0, ruleAt);
        RepeatRule rule;
        // The middle field is UTF-8 text, and the reader takes UTF-16.
        ASSERT_TRUE(ReadRuleText(Utf8ToUtf16(line.substr(ruleAt + 3, seriesAt - ruleAt - 3)), rule)) << name;
        // The series starts from the start date stored in the parsed rule.
        EXPECT_EQ(DatesText(SeriesOf(rule, rule.start)), line.substr(seriesAt + 3)) << name;
        ++cases;
    }
    // Fails if the file is empty or cut short, which would otherwise pass silently.
    EXPECT_GT(cases, 30);
}

// Ends past 2077-12-31, which no rule text can name but a damaged record
// can hold.
struct BeyondCase {
    const char* name;
    RepeatRule rule;
    PackedDate start;
    std::string series;
};

// Each expected series stops at the last date that fits in the calendar. The daily rule with a
// step of 2 from 2077/12/30 would next reach a day in 2078, so its series holds only the start.
const BeyondCase BeyondCases[] = {
    {"daily, an end past the calendar", Daily(1, BeyondCalendar), Date(2077, 12, 30), "2077/12/30 2077/12/31"},
    {"daily, a step past the calendar", Daily(2, BeyondCalendar), Date(2077, 12, 30), "2077/12/30"},
    {"weekly, the calendar ends before the next Saturday", Weekly(1, BeyondCalendar, Saturday), Date(2077, 12, 25),
     "2077/12/25"},
    {"monthly by date, no month after December 2077", MonthlyByDate(1, BeyondCalendar, 30), Date(2077, 11, 1),
     "2077/11/30 2077/12/30"},
    {"yearly by date, no year after 2077", YearlyByDate(1, BeyondCalendar, 2, 28), Date(2076, 1, 1),
     "2076/2/28 2077/2/28"},
};

TEST(OccurrencesTest, SeriesEndWithTheCalendarWhenTheRuleEndsBeyondIt)
{
    for (const BeyondCase& c : BeyondCases) {
        EXPECT_EQ(DatesText(SeriesOf(c.rule, c.start)), c.series) << c.name;
    }
}

struct FirstCase {
    const char* name;
    RepeatRule rule;
    PackedDate start;
    PackedDate first;
};

// Accepts any int, so kinds outside the enum, such as 0, 5 and 255, can be built.
RepeatRule OfKind(int kind) { return Rule(static_cast<RepeatKind>(kind), 1, CalendarEnd); }

// The first occurrence may come before the start because it is taken from the start's period. For
// example, the first Monday of November 2001 is 2001/11/5. When no date can be found, the result
// is CalendarEnd. Year-less, bare or impossible starts are returned unchanged.
const FirstCase FirstCases[] = {
    {"daily starts on the start", Daily(1, CalendarEnd), Date(2001, 11, 20), Date(2001, 11, 20)},
    {"weekly on a listed start", Weekly(1, CalendarEnd, Tuesday), Date(2001, 11, 20), Date(2001, 11, 20)},
    {"weekly waits for a listed day", Weekly(1, CalendarEnd, Monday), Date(2001, 11, 20), Date(2001, 11, 26)},
    {"weekly with no listed day searches to the end", Weekly(1, CalendarEnd, 0), Date(2001, 11, 20), CalendarEnd},
    {"weekly with no listed day left in the calendar", Weekly(1, CalendarEnd, Monday), Date(2077, 12, 30), CalendarEnd},
    {"monthly by date falls back to the month's last day", MonthlyByDate(1, CalendarEnd, 31), Date(2001, 2, 10),
     Date(2001, 2, 28)},
    {"monthly by date reads only the day of the month/day", MonthlyByDate(1, CalendarEnd, YearLess(4, 9)),
     Date(2001, 11, 20), Date(2001, 11, 9)},
    {"monthly by date on day 0 takes the first", MonthlyByDate(1, CalendarEnd, 0), Date(2001, 11, 20),
     Date(2001, 11, 1)},
    {"monthly by position before the start", MonthlyByPosition(1, CalendarEnd, FirstWeek, Monday), Date(2001, 11, 20),
     Date(2001, 11, 5)},
    {"monthly by position later in the month", MonthlyByPosition(1, CalendarEnd, FourthWeek, Friday), Date(2001, 11, 1),
     Date(2001, 11, 23)},
    {"monthly by position with no listed week", MonthlyByPosition(1, CalendarEnd, 0, Friday), Date(2001, 11, 1),
     CalendarEnd},
    {"yearly by date before the start", YearlyByDate(1, CalendarEnd, 3, 10), Date(2001, 11, 20), Date(2001, 3, 10)},
    {"yearly by date after the start", YearlyByDate(1, CalendarEnd, 12, 24), Date(2001, 11, 20), Date(2001, 12, 24)},
    {"yearly by date past the month's end", YearlyByDate(1, CalendarEnd, 4, 31), Date(2001, 1, 1), Date(2001, 4, 30)},
    {"yearly by date in month 0 keeps the start", YearlyByDate(1, CalendarEnd, 0, 5), Date(2001, 11, 20),
     Date(2001, 11, 20)},
    {"yearly by date in month 13 keeps the start", YearlyByDate(1, CalendarEnd, 13, 5), Date(2001, 11, 20),
     Date(2001, 11, 20)},
    {"yearly by position before the start", YearlyByPosition(1, CalendarEnd, Month(5), SecondWeek, Sunday),
     Date(2001, 11, 20), Date(2001, 5, 13)},
    {"yearly by position in a later year", YearlyByPosition(1, CalendarEnd, Month(2), FifthWeek, Sunday),
     Date(2005, 3, 1), Date(2032, 2, 29)},
    {"yearly by position with no listed month", YearlyByPosition(1, CalendarEnd, 0, FirstWeek, Sunday),
     Date(2001, 3, 1), CalendarEnd},
    {"no kind keeps the start", OfKind(0), Date(2001, 11, 20), Date(2001, 11, 20)},
    {"an unknown kind keeps the start", OfKind(5), Date(2001, 11, 20), Date(2001, 11, 20)},
    {"a year-less start is kept", Weekly(1, CalendarEnd, Monday), YearLess(11, 20), YearLess(11, 20)},
    {"a bare day is kept", MonthlyByPosition(1, CalendarEnd, FirstWeek, Monday), 20, 20},
    {"a day that does not exist is kept", MonthlyByDate(1, CalendarEnd, 5), Date(2001, 2, 30), Date(2001, 2, 30)},
    {"a month that does not exist is kept", YearlyByPosition(1, CalendarEnd, Month(5), FirstWeek, Monday),
     Date(2001, 13, 1), Date(2001, 13, 1)},
};

TEST(OccurrencesTest, FirstOccurrenceIsAnchoredOnTheStartsPeriod)
{
    for (const FirstCase& c : FirstCases) {
        EXPECT_EQ(DatesText({FirstOccurrence(c.rule, c.start)}), DatesText({c.first})) << c.name;
    }
}

struct NextCase {
    const char* name;
    RepeatRule rule;
    PackedDate from;
    std::optional<PackedDate> next;
};

// Names nullopt for the cases where NextOccurrence reports that the series has ended.
constexpr std::optional<PackedDate> SeriesEnds = std::nullopt;

// Overrides the interval after the builder has run, which allows 0.
RepeatRule WithInterval(RepeatRule rule, int interval)
{
    rule.interval = static_cast<std::uint8_t>(interval);
    return rule;
}

// From Wednesday 2001/11/7 with interval 2, the empty weekly rule goes to the Saturday two weeks
// on, 11/24. With 255 weeks, 1785 days after 2001/11/5 is 2006/9/25. A yearly by-date step keeps
// the date it steps from, not the rule's month/day, except that February 29 becomes February 28 in
// a common year.
const NextCase NextCases[] = {
    {"weekly with no listed day takes the seventh day", Weekly(2, CalendarEnd, 0), Date(2001, 11, 7),
     Date(2001, 11, 24)},
    {"weekly with no listed day from a Saturday", Weekly(1, CalendarEnd, 0), Date(2001, 11, 10), Date(2001, 11, 17)},
    {"weekly every 255 weeks", Weekly(255, CalendarEnd, Monday), Date(2001, 11, 5), Date(2006, 9, 25)},
    {"monthly by date on day 0 takes the first", MonthlyByDate(1, CalendarEnd, 0), Date(2001, 11, 1),
     Date(2001, 12, 1)},
    {"yearly by date keeps the occurrence's own day", YearlyByDate(1, CalendarEnd, 3, 10), Date(2001, 7, 4),
     Date(2002, 7, 4)},
    {"yearly by date from February 29", YearlyByDate(1, CalendarEnd, 2, 28), Date(2000, 2, 29), Date(2001, 2, 28)},
    {"yearly by date on February 29 from a common year", YearlyByDate(1, CalendarEnd, 2, 29), Date(2003, 2, 28),
     Date(2004, 2, 29)},
    {"the test of presence is the caller's", Absent(Daily(1, CalendarEnd)), Date(2001, 11, 5), Date(2001, 11, 6)},

    {"daily with interval 0", WithInterval(Daily(1, CalendarEnd), 0), Date(2001, 11, 5), SeriesEnds},
    {"weekly with interval 0", WithInterval(Weekly(1, CalendarEnd, EveryWeekday), 0), Date(2001, 11, 5), SeriesEnds},
    {"monthly by date with interval 0", WithInterval(MonthlyByDate(1, CalendarEnd, 5), 0), Date(2001, 11, 5),
     SeriesEnds},
    {"monthly by position with interval 0", WithInterval(MonthlyByPosition(1, CalendarEnd, FirstWeek, EveryWeekday), 0),
     Date(2001, 11, 5), SeriesEnds},
    {"yearly by date with interval 0", WithInterval(YearlyByDate(1, CalendarEnd, 11, 5), 0), Date(2001, 11, 5),
     SeriesEnds},
    {"yearly by position with interval 0",
     WithInterval(YearlyByPosition(1, CalendarEnd, Month(11), FirstWeek, EveryWeekday), 0), Date(2001, 11, 5),
     SeriesEnds},
    {"no kind", OfKind(0), Date(2001, 11, 5), SeriesEnds},
    {"kind 5", OfKind(5), Date(2001, 11, 5), SeriesEnds},
    {"kind 255", OfKind(255), Date(2001, 11, 5), SeriesEnds},
    {"from a year-less date", Daily(1, CalendarEnd), YearLess(11, 5), SeriesEnds},
    {"from a bare day", MonthlyByDate(1, CalendarEnd, 5), 5, SeriesEnds},
    {"from day 0", Daily(1, CalendarEnd), Date(2001, 11, 0), SeriesEnds},
    {"from February 30", Daily(1, CalendarEnd), Date(2001, 2, 30), SeriesEnds},
    {"from month 13", Weekly(1, CalendarEnd, EveryWeekday), Date(2001, 13, 1), SeriesEnds},
    {"from month 0", YearlyByPosition(1, CalendarEnd, 0xFFF, FirstWeek, EveryWeekday), Date(2001, 0, 1), SeriesEnds},
    {"from the last day of the calendar", Daily(1, BeyondCalendar), CalendarEnd, SeriesEnds},
};

TEST(OccurrencesTest, NextOccurrenceEndsWhereTheRuleCannotGoOn)
{
    for (const NextCase& c : NextCases) {
        const std::optional<PackedDate> next = NextOccurrence(c.rule, c.from);
        // Whether a date exists is compared first, so the dereference below only happens when both
        // sides have a value.
        ASSERT_EQ(next.has_value(), c.next.has_value()) << c.name;
        if (next) {
            EXPECT_EQ(DatesText({*next}), DatesText({*c.next})) << c.name;
        }
    }
}

}  // namespace
}  // namespace dz
