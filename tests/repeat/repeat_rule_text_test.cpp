/*
 * Checks that FormatRepeatRule writes a rule as one space-separated line. The line gives the kind
 * name, the start and end, the interval, Date or Pos, the month/day, and then the names of each
 * set weekday, week and month in bit order. Helpers derive variants from the sample rules, and
 * TextCases pairs each variant with its expected line and a name that labels a failure. A separate
 * test checks that RepeatKindName gives a name for each kind and falls back for values outside
 * them.
 */
#include "repeat/repeat_rule_text.h"

#include "repeat/repeat_rule_names.h"
#include "repeat/rule_samples.h"

#include <gtest/gtest.h>

#include <string>

namespace dz {
namespace {

using namespace repeat_test;

// The rule builders leave start and monthDay unset, so cases that print them go through this
// helper.
RepeatRule WithStart(RepeatRule rule, PackedDate start, PackedDate monthDay)
{
    rule.start = start;
    rule.monthDay = monthDay;
    return rule;
}

// Every set full, bits past the names included.
RepeatRule EverythingListed()
{
    // The months, weeks and weekdays sets have more bits set than the 12, 5 and 7 names, so the
    // expected line shows that the extra bits print nothing.
    return WithStart(YearlyByPosition(1, Date(2001, 12, 31), 0xFFFF, 0xFF, 0xFF), Date(2001, 1, 1), YearLess(1, 1));
}

// Only the three sets change, so every Listing case keeps the sample prefix "週間 2001/11/5
// 2002/11/5 2 Date 11/5".
RepeatRule Listing(std::uint8_t weekdays, std::uint8_t weeks, std::uint16_t months)
{
    RepeatRule rule = ExampleRule();
    rule.weekdays = weekdays;
    rule.weeks = weeks;
    rule.months = months;
    return rule;
}

// The cast takes any int, including values outside the enum, so the fallback kind name can be
// exercised.
RepeatRule OfKind(RepeatRule rule, int kind)
{
    rule.kind = static_cast<RepeatKind>(kind);
    return rule;
}

struct TextCase {
    const char* name;
    RepeatRule rule;
    std::u16string text;
};

// Dates print as y/m/d, or as m/d when built year-less. A monthDay of a bare 5 packs as month 0
// and prints 0/5. An absent rule prints None however its fields are set. A present rule of kind 0
// or an unknown kind still prints all its fields after 無し.
const TextCase TextCases[] = {
    {"the example", ExampleRule(), u"週間 2001/11/5 2002/11/5 2 Date 11/5 月 木 第1 11月"},
    {"an absent rule", Absent(ExampleRule()), u"None"},
    {"an empty absent rule", RepeatRule{}, u"None"},
    {"daily", WithStart(Daily(1, Date(2001, 12, 31)), Date(2001, 11, 5), YearLess(11, 5)),
     u"日間 2001/11/5 2001/12/31 1 Date 11/5"},
    {"monthly by date", WithStart(MonthlyByDate(3, Date(2002, 1, 31), 31), Date(2001, 1, 31), YearLess(1, 31)),
     u"月間 2001/1/31 2002/1/31 3 Date 1/31"},
    {"monthly by position",
     WithStart(MonthlyByPosition(2, Date(2001, 6, 30), FirstWeek, Monday), Date(2001, 1, 1), YearLess(1, 1)),
     u"月間 2001/1/1 2001/6/30 2 Pos 1/1 月 第1"},
    {"yearly by date", WithStart(YearlyByDate(1, Date(2010, 3, 10), 3, 10), Date(2001, 3, 10), YearLess(3, 10)),
     u"年間 2001/3/10 2010/3/10 1 Date 3/10"},
    {"yearly by position",
     WithStart(YearlyByPosition(255, Date(2077, 12, 31), Month(5), SecondWeek, Sunday), Date(2001, 5, 13),
               YearLess(5, 13)),
     u"年間 2001/5/13 2077/12/31 255 Pos 5/13 日 第2 5月"},
    {"every name, in order, and no bit past the tables", EverythingListed(),
     u"年間 2001/1/1 2001/12/31 1 Pos 1/1 日 月 火 水 木 金 土 第1 第2 第3 第4 第5 "
     u"1月 2月 3月 4月 5月 6月 7月 8月 9月 10月 11月 12月"},
    {"the first and last weekday", Listing(Sunday | Saturday, 0, 0), u"週間 2001/11/5 2002/11/5 2 Date 11/5 日 土"},
    {"the fifth week alone", Listing(0, FifthWeek, 0), u"週間 2001/11/5 2002/11/5 2 Date 11/5 第5"},
    {"two-digit months", Listing(0, 0, Month(10) | Month(12)), u"週間 2001/11/5 2002/11/5 2 Date 11/5 10月 12月"},
    {"nothing listed", Listing(0, 0, 0), u"週間 2001/11/5 2002/11/5 2 Date 11/5"},
    {"a bare day as month/day", WithStart(MonthlyByDate(1, Date(2001, 12, 31), 5), Date(2001, 1, 5), 5),
     u"月間 2001/1/5 2001/12/31 1 Date 0/5"},
    {"dates in other forms", WithStart(Daily(0, YearLess(12, 31)), YearLess(11, 5), YearLess(11, 5)),
     u"日間 11/5 12/31 0 Date 11/5"},
    {"a present rule of no kind", OfKind(ExampleRule(), 0), u"無し 2001/11/5 2002/11/5 2 Date 11/5 月 木 第1 11月"},
    {"a present rule of an unknown kind", OfKind(ExampleRule(), 9),
     u"無し 2001/11/5 2002/11/5 2 Date 11/5 月 木 第1 11月"},
};

TEST(RepeatRuleTextTest, WritesTheRuleAsOneLine)
{
    for (const TextCase& c : TextCases) {
        // The case name is streamed so a failing line shows which case it came from.
        EXPECT_EQ(FormatRepeatRule(c.rule), c.text) << c.name;
    }
}

TEST(RepeatRuleTextTest, NamesEachKind)
{
    EXPECT_EQ(RepeatKindName(RepeatKind::None), u"無し");
    EXPECT_EQ(RepeatKindName(RepeatKind::Daily), u"日間");
    EXPECT_EQ(RepeatKindName(RepeatKind::Weekly), u"週間");
    EXPECT_EQ(RepeatKindName(RepeatKind::Monthly), u"月間");
    EXPECT_EQ(RepeatKindName(RepeatKind::Yearly), u"年間");
    // Both 5 and 255 lie past the named kinds and get the same text as None.
    EXPECT_EQ(RepeatKindName(static_cast<RepeatKind>(5)), u"無し");
    EXPECT_EQ(RepeatKindName(static_cast<RepeatKind>(255)), u"無し");
}

}  // namespace
}  // namespace dz
