#include "repeat/occurrences.h"

#include "repeat/rule_samples.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace dz {
namespace {

using namespace repeat_test;

constexpr std::uint8_t EveryWeekday = 0x7F;
constexpr PackedDate BeyondCalendar = 0xFFFF;

struct SeriesCase {
    const char* name;
    RepeatRule rule;
    PackedDate start;
    std::string series;
};

const SeriesCase SeriesCases[] = {
    {"daily, every day", Daily(1, Date(2001, 12, 2)), Date(2001, 11, 29),
     "2001/11/29 2001/11/30 2001/12/1 2001/12/2"},
    {"daily, through a leap day", Daily(1, Date(2000, 3, 1)), Date(2000, 2, 27), "2000/2/27 2000/2/28 2000/2/29 2000/3/1"},
    {"daily, an occurrence on the end date", Daily(3, Date(2001, 1, 7)), Date(2001, 1, 1), "2001/1/1 2001/1/4 2001/1/7"},
    {"daily, every seventh day, the second after the end", Daily(7, Date(2001, 12, 5)), Date(2001, 11, 29),
     "2001/11/29"},
    {"daily, every 255 days", Daily(255, Date(2002, 12, 31)), Date(2001, 1, 1), "2001/1/1 2001/9/13 2002/5/26"},

    {"weekly, Monday and Thursday every second week", Weekly(2, Date(2001, 11, 30), Monday | Thursday),
     Date(2001, 11, 5), "2001/11/5 2001/11/8 2001/11/19 2001/11/22"},
    {"weekly, the first occurrence waits for a listed day", Weekly(1, Date(2001, 11, 18), Saturday | Sunday),
     Date(2001, 11, 7), "2001/11/10 2001/11/11 2001/11/17 2001/11/18"},
    {"weekly, Wednesday every third week", Weekly(3, Date(2001, 12, 31), Wednesday), Date(2001, 11, 7),
     "2001/11/7 2001/11/28 2001/12/19"},
    {"weekly, every day across a weekend", Weekly(1, Date(2001, 11, 6), EveryWeekday), Date(2001, 11, 2),
     "2001/11/2 2001/11/3 2001/11/4 2001/11/5 2001/11/6"},

    {"monthly by date, day 31 comes back after short months", MonthlyByDate(1, Date(2001, 4, 30), 31),
     Date(2001, 1, 31), "2001/1/31 2001/2/28 2001/3/31 2001/4/30"},
    {"monthly by date, February of a leap year", MonthlyByDate(1, Date(2000, 3, 31), 31), Date(2000, 1, 31),
     "2000/1/31 2000/2/29 2000/3/31"},
    {"monthly by date, day 29 after February", MonthlyByDate(1, Date(2001, 5, 1), 29), Date(2001, 1, 1),
     "2001/1/29 2001/2/28 2001/3/29 2001/4/29"},
    {"monthly by date, day 30 every second month", MonthlyByDate(2, Date(2002, 6, 30), 30), Date(2001, 12, 1),
     "2001/12/30 2002/2/28 2002/4/30 2002/6/30"},
    {"monthly by date, the first occurrence before the start", MonthlyByDate(1, Date(2002, 1, 5), 5),
     Date(2001, 11, 20), "2001/11/5 2001/12/5 2002/1/5"},
    {"monthly by date, every fifth month across a new year", MonthlyByDate(5, Date(2002, 12, 31), 15),
     Date(2001, 10, 1), "2001/10/15 2002/3/15 2002/8/15"},

    {"monthly by position, first Monday every second month", MonthlyByPosition(2, Date(2001, 6, 30), FirstWeek, Monday),
     Date(2001, 1, 1), "2001/1/1 2001/3/5 2001/5/7"},
    {"monthly by position, the first Monday before the start", MonthlyByPosition(1, Date(2001, 12, 31), FirstWeek, Monday),
     Date(2001, 11, 20), "2001/11/5 2001/12/3"},
    {"monthly by position, second and fourth Tuesday",
     MonthlyByPosition(1, Date(2001, 12, 31), SecondWeek | FourthWeek, Tuesday), Date(2001, 11, 1),
     "2001/11/13 2001/11/27 2001/12/11 2001/12/25"},
    {"monthly by position, fifth Friday every month", MonthlyByPosition(1, Date(2004, 1, 1), FifthWeek, Friday),
     Date(2001, 8, 1),
     "2001/8/31 2001/11/30 2002/3/29 2002/5/31 2002/8/30 2002/11/29 2003/1/31 2003/5/30 2003/8/29 2003/10/31"},
    // After 8/31 the search finds 11/30 in a later month and restarts in
    // December, two months on from it; no month right after one with a fifth
    // Friday has one, so every restart misses and the series stays alone.
    {"monthly by position, fifth Friday every second month", MonthlyByPosition(2, Date(2004, 1, 1), FifthWeek, Friday),
     Date(2001, 8, 1), "2001/8/31"},
    {"monthly by position, fifth Friday every third month", MonthlyByPosition(3, Date(2004, 1, 1), FifthWeek, Friday),
     Date(2001, 8, 1), "2001/8/31 2002/5/31 2003/1/31 2003/10/31"},

    {"yearly by date, February 28", YearlyByDate(1, Date(2003, 12, 31), 2, 28), Date(2000, 1, 1),
     "2000/2/28 2001/2/28 2002/2/28 2003/2/28"},
    {"yearly by date, February 29 comes back in leap years", YearlyByDate(1, Date(2008, 12, 31), 2, 29),
     Date(2000, 1, 1), "2000/2/29 2001/2/28 2002/2/28 2003/2/28 2004/2/29 2005/2/28 2006/2/28 2007/2/28 2008/2/29"},
    {"yearly by date, February 29 every second year", YearlyByDate(2, Date(2004, 12, 31), 2, 29), Date(2001, 1, 1),
     "2001/2/28 2003/2/28"},
    {"yearly by date, February 29 every fourth year from a common year", YearlyByDate(4, Date(2010, 1, 1), 2, 29),
     Date(2003, 1, 1), "2003/2/28 2007/2/28"},
    {"yearly by date, before the start, every fourth year", YearlyByDate(4, Date(2010, 1, 1), 3, 10), Date(2001, 11, 20),
     "2001/3/10 2005/3/10 2009/3/10"},

    {"yearly by position, second Sunday of May every second year",
     YearlyByPosition(2, Date(2006, 1, 1), Month(5), SecondWeek, Sunday), Date(2001, 5, 13),
     "2001/5/13 2003/5/11 2005/5/8"},
    {"yearly by position, first Monday of January and July",
     YearlyByPosition(1, Date(2002, 1, 31), Month(1) | Month(7), FirstWeek, Monday), Date(2001, 1, 1),
     "2001/1/1 2001/7/2 2002/1/7"},
    {"yearly by position, every third year: a later year's day restarts the search",
     YearlyByPosition(3, Date(2008, 12, 31), Month(1) | Month(7), FirstWeek, Monday), Date(2001, 1, 1),
     "2001/1/1 2001/7/2 2004/1/5 2004/7/5 2007/1/1 2007/7/2"},
    {"yearly by position, February 29 on a Sunday", YearlyByPosition(1, CalendarEnd, Month(2), FifthWeek, Sunday),
     Date(2005, 1, 1), "2032/2/29 2060/2/29"},

    {"an end before the start leaves the first occurrence", Daily(1, Date(2001, 11, 1)), Date(2001, 11, 5), "2001/11/5"},
    {"an end before the start, by position", MonthlyByPosition(1, Date(2001, 1, 1), FirstWeek, Monday),
     Date(2001, 11, 20), "2001/11/5"},
    {"an end on the first occurrence", Weekly(1, Date(2001, 11, 5), Monday), Date(2001, 11, 5), "2001/11/5"},
    {"a year-less end lies before every full date", Daily(1, YearLess(12, 31)), Date(2001, 11, 5), "2001/11/5"},

    {"daily up to the last day of the calendar", Daily(1, CalendarEnd), Date(2077, 12, 29),
     "2077/12/29 2077/12/30 2077/12/31"},
    {"daily, an end past the calendar", Daily(1, BeyondCalendar), Date(2077, 12, 30), "2077/12/30 2077/12/31"},
    {"daily, a step past the calendar", Daily(2, BeyondCalendar), Date(2077, 12, 30), "2077/12/30"},
    {"weekly up to the end of the calendar", Weekly(1, CalendarEnd, Monday | Thursday), Date(2077, 12, 1),
     "2077/12/2 2077/12/6 2077/12/9 2077/12/13 2077/12/16 2077/12/20 2077/12/23 2077/12/27 2077/12/30"},
    {"weekly, the calendar ends before the next Saturday", Weekly(1, BeyondCalendar, Saturday), Date(2077, 12, 25),
     "2077/12/25"},
    {"monthly by date, no month after December 2077", MonthlyByDate(1, BeyondCalendar, 30), Date(2077, 11, 1),
     "2077/11/30 2077/12/30"},
    {"monthly by position up to the end of the calendar", MonthlyByPosition(1, CalendarEnd, FirstWeek, Monday),
     Date(2077, 10, 20), "2077/10/4 2077/11/1 2077/12/6"},
    {"yearly by date, no year after 2077", YearlyByDate(1, BeyondCalendar, 2, 28), Date(2076, 1, 1),
     "2076/2/28 2077/2/28"},
    {"yearly by position up to the last day", YearlyByPosition(1, CalendarEnd, Month(12), FifthWeek, EveryWeekday),
     Date(2075, 1, 1),
     "2075/12/29 2075/12/30 2075/12/31 2076/12/29 2076/12/30 2076/12/31 2077/12/29 2077/12/30 2077/12/31"},
    {"by position with sets that match nothing ends at 2077-12-31", MonthlyByPosition(1, CalendarEnd, 0, Monday),
     Date(2001, 1, 1), "2077/12/31"},
};

TEST(OccurrencesTest, SeriesFollowTheirRules)
{
    for (const SeriesCase& c : SeriesCases) {
        EXPECT_EQ(DatesText(SeriesOf(c.rule, c.start)), c.series) << c.name;
    }
}

struct FirstCase {
    const char* name;
    RepeatRule rule;
    PackedDate start;
    PackedDate first;
};

RepeatRule OfKind(int kind)
{
    return Rule(static_cast<RepeatKind>(kind), 1, CalendarEnd);
}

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
    {"monthly by date on day 0 takes the first", MonthlyByDate(1, CalendarEnd, 0), Date(2001, 11, 20), Date(2001, 11, 1)},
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

constexpr std::optional<PackedDate> SeriesEnds = std::nullopt;

RepeatRule WithInterval(RepeatRule rule, int interval)
{
    rule.interval = static_cast<std::uint8_t>(interval);
    return rule;
}

const NextCase NextCases[] = {
    {"weekly with no listed day takes the seventh day", Weekly(2, CalendarEnd, 0), Date(2001, 11, 7), Date(2001, 11, 24)},
    {"weekly with no listed day from a Saturday", Weekly(1, CalendarEnd, 0), Date(2001, 11, 10), Date(2001, 11, 17)},
    {"weekly every 255 weeks", Weekly(255, CalendarEnd, Monday), Date(2001, 11, 5), Date(2006, 9, 25)},
    {"monthly by date on day 0 takes the first", MonthlyByDate(1, CalendarEnd, 0), Date(2001, 11, 1), Date(2001, 12, 1)},
    {"yearly by date keeps the occurrence's own day", YearlyByDate(1, CalendarEnd, 3, 10), Date(2001, 7, 4),
     Date(2002, 7, 4)},
    {"yearly by date from February 29", YearlyByDate(1, CalendarEnd, 2, 28), Date(2000, 2, 29), Date(2001, 2, 28)},
    {"yearly by date on February 29 from a common year", YearlyByDate(1, CalendarEnd, 2, 29), Date(2003, 2, 28),
     Date(2004, 2, 29)},
    {"the test of presence is the caller's", Absent(Daily(1, CalendarEnd)), Date(2001, 11, 5), Date(2001, 11, 6)},

    {"daily with interval 0", WithInterval(Daily(1, CalendarEnd), 0), Date(2001, 11, 5), SeriesEnds},
    {"weekly with interval 0", WithInterval(Weekly(1, CalendarEnd, EveryWeekday), 0), Date(2001, 11, 5), SeriesEnds},
    {"monthly by date with interval 0", WithInterval(MonthlyByDate(1, CalendarEnd, 5), 0), Date(2001, 11, 5), SeriesEnds},
    {"monthly by position with interval 0",
     WithInterval(MonthlyByPosition(1, CalendarEnd, FirstWeek, EveryWeekday), 0), Date(2001, 11, 5), SeriesEnds},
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
        ASSERT_EQ(next.has_value(), c.next.has_value()) << c.name;
        if (next) {
            EXPECT_EQ(DatesText({*next}), DatesText({*c.next})) << c.name;
        }
    }
}

}  // namespace
}  // namespace dz
