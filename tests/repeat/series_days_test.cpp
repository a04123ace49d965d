/*
 * Checks ForEachSeriesDay, which hands a visitor the days of a SeriesDays. For a present rule with
 * `all`, each occurrence from `first` through the rule's end yields consecutiveDays days. With
 * `all` false, only the lone day is visited. An absent rule yields consecutiveDays days from the
 * lone day. Each case records the visited days as text through DatesText, so the expected value
 * reads like a calendar. Two more tests check that a failing visit stops the walk, and that a
 * daily series over the whole calendar ends.
 */
#include "repeat/series_days.h"

#include "repeat/rule_samples.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dz {
namespace {

using namespace repeat_test;

// These name the bool passed as `all`, so the case table reads in words.
constexpr bool All = true;
constexpr bool Lone = false;

struct DaysCase {
    const char* name;
    RepeatRule rule;
    PackedDate first;
    PackedDate lone;
    int consecutiveDays;
    bool all;
    std::string days;
};

// In the first case the occurrences fall on 11/29 and 12/6, and 12/6 is past the 12/5 end, so only
// 11/29's three days are visited; lone is ignored there. Overlapping occurrences visit a shared
// day once each. Days past CalendarEnd are dropped, so 2077/12/30 gives two days, not three.
const DaysCase DaysCases[] = {
    {"three days every seventh day, the second occurrence after the end", Daily(7, Date(2001, 12, 5)),
     Date(2001, 11, 29), Date(2001, 12, 24), 3, All, "2001/11/29 2001/11/30 2001/12/1"},
    {"an end before the first occurrence keeps the first", Daily(1, Date(2001, 11, 1)), Date(2001, 11, 29),
     Date(2001, 11, 29), 1, All, "2001/11/29"},
    {"two days on Monday and Thursday every second week", Weekly(2, Date(2001, 11, 30), Monday | Thursday),
     Date(2001, 11, 5), Date(2001, 11, 5), 2, All,
     "2001/11/5 2001/11/6 2001/11/8 2001/11/9 2001/11/19 2001/11/20 2001/11/22 2001/11/23"},
    {"overlapping occurrences give a shared day once for each", Daily(1, Date(2001, 12, 2)), Date(2001, 11, 30),
     Date(2001, 11, 30), 2, All, "2001/11/30 2001/12/1 2001/12/1 2001/12/2 2001/12/2 2001/12/3"},
    {"a series ending on the calendar's last day", Daily(1, CalendarEnd), Date(2077, 12, 29), Date(2077, 12, 29), 1,
     All, "2077/12/29 2077/12/30 2077/12/31"},
    {"days past the calendar's last day are left out", YearlyByDate(1, CalendarEnd, 12, 30), Date(2076, 12, 30),
     Date(2076, 12, 30), 3, All, "2076/12/30 2076/12/31 2077/1/1 2077/12/30 2077/12/31"},
    {"an interval of 0 gives the first occurrence alone", Daily(0, Date(2001, 12, 31)), Date(2001, 11, 29),
     Date(2001, 11, 29), 2, All, "2001/11/29 2001/11/30"},
    {"occurrences of no days", Daily(7, Date(2001, 12, 5)), Date(2001, 11, 29), Date(2001, 11, 29), 0, All, ""},
    {"one record of a series: the lone day only", Daily(7, Date(2001, 12, 31)), Date(2001, 11, 29), Date(2001, 12, 7),
     3, Lone, "2001/12/7"},
    {"one record of an item of no days", Daily(7, Date(2001, 12, 31)), Date(2001, 11, 29), Date(2001, 12, 6), 0, Lone,
     "2001/12/6"},
    {"an item that does not repeat: the days from the lone day on", Absent(Daily(1, Date(2001, 12, 31))),
     Date(2001, 11, 29), Date(2001, 12, 1), 3, All, "2001/12/1 2001/12/2 2001/12/3"},
    {"an item of one day that does not repeat", RepeatRule{}, Date(2001, 11, 29), Date(2001, 11, 29), 1, All,
     "2001/11/29"},
};

TEST(SeriesDays, VisitsTheDaysOfTheRecords)
{
    for (const DaysCase& c : DaysCases) {
        SCOPED_TRACE(c.name);
        const SeriesDays series{c.rule, c.first, c.lone, static_cast<std::uint8_t>(c.consecutiveDays), c.all, {}};
        std::vector<PackedDate> visited;
        // The visitor returns true to go on, and ForEachSeriesDay returns true only when the walk
        // runs to its end.
        EXPECT_TRUE(ForEachSeriesDay(series, [&visited](PackedDate day) {
            visited.push_back(day);
            return true;
        }));
        EXPECT_EQ(DatesText(visited), c.days);
    }
}

TEST(SeriesDays, AVisitThatFailsEndsTheWalk)
{
    const SeriesDays series{Daily(1, Date(2001, 12, 31)), Date(2001, 11, 29), Date(2001, 11, 29), 2, All, {}};
    std::vector<PackedDate> visited;
    EXPECT_FALSE(ForEachSeriesDay(series, [&visited](PackedDate day) {
        visited.push_back(day);
        // The third visit returns false, so it is recorded and then the walk stops: 11/29 and
        // 11/30 from the first occurrence, then 11/30 from the second.
        return visited.size() < 3;
    }));
    EXPECT_EQ(DatesText(visited), "2001/11/29 2001/11/30 2001/11/30");
}

TEST(SeriesDays, AWholeCalendarOfDailyOccurrencesEnds)
{
    const SeriesDays series{Daily(1, CalendarEnd), Date(1951, 1, 1), Date(1951, 1, 1), 1, All, {}};
    std::size_t count = 0;
    PackedDate last = 0;
    EXPECT_TRUE(ForEachSeriesDay(series, [&](PackedDate day) {
        ++count;
        last = day;
        // Past SeriesCap visits the visitor fails, so a walk that never ended would show up as a
        // false result instead of a hang.
        return count <= SeriesCap;
    }));
    // From 1951/1/1 through 2077/12/31 there are 127 years of 365 days plus 32 leap days, which
    // gives 46387.
    EXPECT_EQ(count, 46'387u);
    EXPECT_EQ(last, CalendarEnd);
}

}  // namespace
}  // namespace dz
