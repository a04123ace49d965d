/*
 * Tests reading a repeat rule's text form into a RepeatRule. The text holds a kind word, start and
 * end dates, an interval, Date or Pos, a month/day, then any number of weekday, week and month
 * words. Success sets present; a failure leaves present false but keeps the fields read before it.
 * Weekday, week and month words set bits that are added to whatever the rule already holds.
 */
#include "exchange/rule_text_reader.h"

#include "repeat/repeat_rule_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dz {
namespace {

constexpr PackedDate kStart = MakePackedDate(2001, 11, 5);
constexpr PackedDate kEnd = MakePackedDate(2002, 11, 5);
// A date without a year packs as month times 32 plus day, so 11/5 is 352 plus 5, or 357.
constexpr PackedDate kMonthDay = 11 * 32 + 5;

// Builds the expected rule with the shared start and end dates; sets that are left out default to
// empty.
RepeatRule ExpectedRule(RepeatKind kind, std::uint8_t interval, bool byPosition, PackedDate monthDay = kMonthDay,
                std::uint8_t weekdays = 0, std::uint8_t weeks = 0, std::uint16_t months = 0)
{
    RepeatRule rule;
    rule.present = true;
    rule.kind = kind;
    rule.interval = interval;
    rule.start = kStart;
    rule.end = kEnd;
    rule.weekdays = weekdays;
    rule.byPosition = byPosition;
    rule.monthDay = monthDay;
    rule.weeks = weeks;
    rule.months = months;
    return rule;
}

struct ReadCase {
    std::u16string text;
    RepeatRule rule;
};

TEST(RuleTextReader, ReadsEveryKindOfWord)
{
    // Weekday words set bits 0x01 through 0x40 in the order 日 月 火 水 木 金 土, so 月 and 木 give 0x12.
    // 第1 to 第5 set 0x01 to 0x10, and 1月 to 12月 set 0x001 to 0x800, so 11月 is 0x400. A year before
    // the month/day is dropped and a lone number is a day. An interval of 300 wraps to 44 (300
    // minus 256), 7days reads as 7, and extra spaces are skipped. Unknown set words such as 13月 or
    // x are ignored, while 月 and 第1 still count.
    const std::vector<ReadCase> cases{
        {u"日間 2001/11/5 2002/11/5 1 Date 11/5", ExpectedRule(RepeatKind::Daily, 1, false)},
        {u"週間 2001/11/5 2002/11/5 2 Date 11/5 月 木 第1 11月",
         ExpectedRule(RepeatKind::Weekly, 2, false, kMonthDay, 0x12, 0x01, 0x400)},
        {u"月間 2001/11/5 2002/11/5 3 Pos 11/5 日 第5", ExpectedRule(RepeatKind::Monthly, 3, true, kMonthDay, 0x01, 0x10)},
        {u"年間 2001/11/5 2002/11/5 255 Date 2/28", ExpectedRule(RepeatKind::Yearly, 255, false, 2 * 32 + 28)},
        {u"年間 2001/11/5 2002/11/5 1 Pos 11/5 日 月 火 水 木 金 土 第1 第2 第3 第4 第5 1月 2月 3月 4月 5月 6月 7月 "
         u"8月 9月 10月 11月 12月",
         ExpectedRule(RepeatKind::Yearly, 1, true, kMonthDay, 0x7F, 0x1F, 0xFFF)},
        {u"年間 2001/11/5 2002/11/5 1 Pos 11/5 土 12月 第2",
         ExpectedRule(RepeatKind::Yearly, 1, true, kMonthDay, 0x40, 0x02, 0x800)},
        {u"日間 2001/11/5 2002/11/5 1 Date 2001/11/5", ExpectedRule(RepeatKind::Daily, 1, false)},
        {u"日間 2001/11/5 2002/11/5 1 Date 5", ExpectedRule(RepeatKind::Daily, 1, false, 5)},
        {u"日間 2001/11/5 2002/11/5 300 Date 11/5", ExpectedRule(RepeatKind::Daily, 44, false)},
        {u"日間 2001/11/5 2002/11/5 7days Date 11/5", ExpectedRule(RepeatKind::Daily, 7, false)},
        {u"  日間   2001/11/5 2002/11/5  1 Date 11/5  ", ExpectedRule(RepeatKind::Daily, 1, false)},
        {u"週間 2001/11/5 2002/11/5 1 Date 11/5 月 月曜 第6 13月 0月 x 第1",
         ExpectedRule(RepeatKind::Weekly, 1, false, kMonthDay, 0x02, 0x01)},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        RepeatRule rule;
        EXPECT_TRUE(ReadRuleText(cases[i].text, rule)) << "case " << i;
        EXPECT_EQ(rule, cases[i].rule) << "case " << i;
    }
}

TEST(RuleTextReader, DatesMayBeYearLessOrDaysOnly)
{
    RepeatRule rule;
    // Start and end also take a year-less month/day or a bare day, packed the same way as the
    // month/day.
    ASSERT_TRUE(ReadRuleText(u"日間 11/5 28 1 Date 11/5", rule));
    EXPECT_EQ(rule.start, kMonthDay);
    EXPECT_EQ(rule.end, 28);
}

TEST(RuleTextReader, AnyWordThatDoesNotReadLeavesTheRuleAbsent)
{
    // Also refused: an unknown kind word, February 29 of 2001, month 13, intervals 0 and 256 (256
    // wraps to 0), a lowercase or longer Pos word, and a month/day with day 0, day 32, month 13 or
    // a third part.
    const std::u16string failures[] = {
        u"",
        u"   ",
        u"None",
        u"無し 2001/11/5 2002/11/5 1 Date 11/5",
        u"毎日 2001/11/5 2002/11/5 1 Date 11/5",
        u"日間",
        u"日間 2001/2/29 2002/11/5 1 Date 11/5",
        u"日間 2001/11/5",
        u"日間 2001/11/5 2002/13/5 1 Date 11/5",
        u"日間 2001/11/5 2002/11/5",
        u"日間 2001/11/5 2002/11/5 0 Date 11/5",
        u"日間 2001/11/5 2002/11/5 256 Date 11/5",
        u"日間 2001/11/5 2002/11/5 x Date 11/5",
        u"日間 2001/11/5 2002/11/5 1",
        u"日間 2001/11/5 2002/11/5 1 pos 11/5",
        u"日間 2001/11/5 2002/11/5 1 Position 11/5",
        u"日間 2001/11/5 2002/11/5 1 Date",
        u"日間 2001/11/5 2002/11/5 1 Date 0/0",
        u"日間 2001/11/5 2002/11/5 1 Pos 2/32 月",
        u"日間 2001/11/5 2002/11/5 1 Date 13/5",
        u"日間 2001/11/5 2002/11/5 1 Date 4/0",
        u"日間 2001/11/5 2002/11/5 1 Date 4/31/1",
    };
    for (std::size_t i = 0; i < std::size(failures); ++i) {
        RepeatRule rule;
        EXPECT_FALSE(ReadRuleText(failures[i], rule)) << "case " << i;
        // Every refusal leaves the rule absent and sets no weekday bits.
        EXPECT_FALSE(rule.present) << "case " << i;
        EXPECT_EQ(rule.weekdays, 0) << "case " << i;
    }
}

// A rule's month/day need not be a day its month has: a monthly rule made
// in April for the 31st, or one in February for the 30th, is written so.
TEST(RuleTextReader, TakesMonthEndDaysThatTheMonthLacks)
{
    const std::vector<ReadCase> cases{
        {u"月間 2001/11/5 2002/11/5 1 Date 4/31", ExpectedRule(RepeatKind::Monthly, 1, false, 4 * 32 + 31)},
        {u"月間 2001/11/5 2002/11/5 1 Date 2/30", ExpectedRule(RepeatKind::Monthly, 1, false, 2 * 32 + 30)},
        {u"年間 2001/11/5 2002/11/5 1 Date 2/29", ExpectedRule(RepeatKind::Yearly, 1, false, 2 * 32 + 29)},
        {u"月間 2001/11/5 2002/11/5 2 Pos 11/31 金 第5", ExpectedRule(RepeatKind::Monthly, 2, true, 11 * 32 + 31, 0x20, 0x10)},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        RepeatRule rule;
        EXPECT_TRUE(ReadRuleText(cases[i].text, rule)) << "case " << i;
        EXPECT_EQ(rule, cases[i].rule) << "case " << i;
        // Reading and then formatting gives back the same text, so these days past the month's end
        // survive a round trip.
        EXPECT_EQ(FormatRepeatRule(rule), cases[i].text) << "case " << i;
    }
}

TEST(RuleTextReader, WhatWasReadBeforeAFailureStays)
{
    RepeatRule rule;
    // Reading stops at the month/day 2/32. Kind, interval and Pos were already stored, and the
    // month/day stays 0.
    ASSERT_FALSE(ReadRuleText(u"月間 2001/11/5 2002/11/5 4 Pos 2/32", rule));
    RepeatRule expected = ExpectedRule(RepeatKind::Monthly, 4, true, 0);
    expected.present = false;
    EXPECT_EQ(rule, expected);
}

TEST(RuleTextReader, SetsGrowOnWhatTheRuleAlreadyHolds)
{
    // The starting rule already has Sunday, week 1, January and byPosition. Reading adds Saturday,
    // week 5 and December to those bits, giving 0x41, 0x11 and 0x801, and the Date word leaves
    // byPosition true.
    RepeatRule rule = ExpectedRule(RepeatKind::Daily, 1, true, kMonthDay, 0x01, 0x01, 0x001);
    ASSERT_TRUE(ReadRuleText(u"週間 2001/11/5 2002/11/5 2 Date 11/5 土 第5 12月", rule));
    EXPECT_EQ(rule, ExpectedRule(RepeatKind::Weekly, 2, true, kMonthDay, 0x41, 0x11, 0x801));
}

}  // namespace
}  // namespace dz
