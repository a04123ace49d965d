// The plain walk of calendar-file rules that checks libical's expansion.
#include "exchange/recurrence_walk.h"
#include "exchange/series_pieces.h"
#include "repeat/rule_samples.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dz {
namespace {

using repeat_test::Date;

std::string Walked(const std::string& rule, WallClock start, std::optional<WallClock> until = std::nullopt)
{
    const std::optional<std::vector<WallClock>> found = WalkRecurrence(rule, start, until, 100);
    if (!found) return "none";
    std::string text;
    for (const WallClock& t : *found)
        text += std::to_string(t.year) + "/" + std::to_string(t.month) + "/" + std::to_string(t.day) + " " +
                std::to_string(t.hour) + ":" + std::to_string(t.minute) + (&t == &found->back() ? "" : ", ");
    return text;
}

TEST(RecurrenceWalk, TestsEveryMomentAgainstEachPartOfTheRule)
{
    struct Case {
        std::string rule;
        WallClock start;
        std::string walked;
    };
    const std::vector<Case> cases{
        {"FREQ=DAILY;BYMONTHDAY=-1,-2;COUNT=5",
         {2002, 1, 30, 12},
         "2002/1/30 12:0, 2002/1/31 12:0, 2002/2/27 12:0, 2002/2/28 12:0, 2002/3/30 12:0"},
        {"FREQ=YEARLY;BYWEEKNO=1;BYDAY=MO;COUNT=3", {2002, 12, 30, 9}, "2002/12/30 9:0, 2003/12/29 9:0, 2005/1/3 9:0"},
        {"FREQ=YEARLY;BYWEEKNO=1;BYDAY=MO;WKST=SU;COUNT=2", {2002, 12, 30, 9}, "2002/12/30 9:0, 2004/1/5 9:0"},
        {"FREQ=HOURLY;INTERVAL=5;BYHOUR=0,10;COUNT=3", {2002, 1, 1, 0}, "2002/1/1 0:0, 2002/1/1 10:0, 2002/1/6 0:0"},
        {"FREQ=MONTHLY;BYDAY=-1FR;COUNT=2", {2002, 1, 25, 8}, "2002/1/25 8:0, 2002/2/22 8:0"},
        {"FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29;COUNT=2", {2004, 2, 29, 8}, "2004/2/29 8:0, 2008/2/29 8:0"},
        {"FREQ=WEEKLY;INTERVAL=2;BYDAY=SU,SA;WKST=SU;COUNT=4",
         {2025, 1, 11, 8},
         "2025/1/11 8:0, 2025/1/19 8:0, 2025/1/25 8:0, 2025/2/2 8:0"},
        // The start is no occurrence of the rule, a part the walk does not
        // read, a numbered weekday in a weekly rule: nothing to compare.
        {"FREQ=DAILY;BYMONTHDAY=-1;COUNT=2", {2002, 1, 30, 12}, "none"},
        {"FREQ=MONTHLY;BYDAY=MO,TU;BYSETPOS=1;COUNT=2", {2002, 1, 1, 12}, "none"},
        {"FREQ=WEEKLY;BYDAY=1MO;COUNT=2", {2002, 1, 7, 12}, "none"},
        {"FREQ=SOMETIMES", {2002, 1, 7, 12}, "none"},
    };
    for (const Case& c : cases) EXPECT_EQ(Walked(c.rule, c.start), c.walked) << c.rule;
    EXPECT_EQ(Walked("FREQ=DAILY;BYYEARDAY=1,-1", {2002, 1, 1, 9}, WallClock{2003, 1, 1, 8}),
              "2002/1/1 9:0, 2002/12/31 9:0");
}

TEST(SeriesPieces, AStretchWhoseRuleStartsElsewhereStaysInLoneOccurrences)
{
    // The first and third Monday: a stretch that begins on a third Monday
    // would bring back the first Monday of its month.
    RepeatRule rule;
    rule.present = true;
    rule.kind = RepeatKind::Monthly;
    rule.interval = 1;
    rule.byPosition = true;
    rule.weeks = 0b101;
    rule.weekdays = 1 << 1;
    const std::vector<CalendarMoment> occurrences{
        {Date(2025, 1, 6), 600}, {Date(2025, 1, 20), 540}, {Date(2025, 2, 3), 540}, {Date(2025, 2, 17), 540}};
    const std::vector<SeriesPiece> pieces = PiecesOfSeries(rule, occurrences, {});
    ASSERT_EQ(pieces.size(), 4u);
    for (const SeriesPiece& piece : pieces) EXPECT_FALSE(piece.rule.has_value());
    // A day the rule gives that the file neither has nor excepts ends a
    // stretch too.
    RepeatRule daily;
    daily.present = true;
    daily.kind = RepeatKind::Daily;
    daily.interval = 1;
    const std::vector<SeriesPiece> split = PiecesOfSeries(
        daily, {{Date(2025, 1, 1), 0}, {Date(2025, 1, 2), 0}, {Date(2025, 1, 4), 0}, {Date(2025, 1, 5), 0}}, {});
    ASSERT_EQ(split.size(), 2u);
    EXPECT_EQ(split[1].start.date, Date(2025, 1, 4));
    EXPECT_TRUE(split[0].rule && split[1].rule);
}

}  // namespace
}  // namespace dz
