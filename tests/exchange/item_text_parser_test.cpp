/*
 * Tests ParseItemText, which reads "caption:value" lines of item text into an ItemRecord through
 * the code page. It also tests ItemTextDefaultsOf, which picks the defaults a parse starts from
 * out of the settings. ItemTextReading bundles the code page, time style, defaults, cursor date
 * and origin, and the origin decides whether the repeat rule text is read. The tests cover
 * defaults, times, dates, titles, unknown captions, line ends, numbers, escapes, cuts to the code
 * page and rules.
 */
#include "exchange/item_text_parser.h"

#include "calendar/text_convert.h"
#include "exchange/exchange_samples.h"
#include "platform/iconv_code_page.h"
#include "repeat/repeat_rule.h"
#include "settings/settings.h"
#include "store/record_samples.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace dz {
namespace {

using exchange_test::kMeetingItemText;
using exchange_test::MeetingItem;
using record_test::AllValues;

// Every parsed item is keyed on this date, whatever its own date line says.
constexpr PackedDate kCursorDate = MakePackedDate(2002, 3, 14);

// DefStartTime is a whole hour, so 9 starts an item at 9:00, and adding DefDuration gives an end
// of 10:30. The Private values become the lead time, alarm and view flags of an item whose text
// leaves them out.
constexpr ItemTextDefaults kTrialDefaults{.DefStartTime = 9,
                                          .DefDuration = MakePackedTime(1, 30),
                                          .PrivateLeadTime = 20,
                                          .PrivateWeekView = 0,
                                          .PrivateDayView = 1,
                                          .PrivateGrayView = 1,
                                          .PrivateMonthView = 0,
                                          .PrivateEnable = 1};

// The item lives for the whole test, so a field that a later parse does not touch keeps its
// earlier value.
class ItemTextParserTest : public testing::Test {
protected:
    ItemTextReading Reading(ItemTextOrigin origin = ItemTextOrigin::Clipboard,
                            TimeStyle style = TimeStyle::TwentyFourHour) const
    {
        return {codePage, style, kTrialDefaults, kCursorDate, origin};
    }

    bool Parse(std::u16string_view text, ItemTextOrigin origin = ItemTextOrigin::Clipboard)
    {
        return ParseItemText(text, Reading(origin), item);
    }

    std::string Title() const { return item.Title; }
    // The memo is read by its length, since the parse sets a byte count.
    std::string Memo() const { return {item.Memo.bytes, item.Memo.length}; }

    IconvCodePage codePage;
    ItemRecord item;
};

TEST_F(ItemTextParserTest, TheMeetingTextGivesTheMeetingItemBack)
{
    // Serial and colour are not part of the text, so the record is primed with them. The parse
    // then sets KeyDate from the cursor date and Gray from the trial defaults, which is 1.
    ItemRecord expected = MeetingItem();
    item.Serial = expected.Serial;
    item.ItemColor = expected.ItemColor;
    ASSERT_TRUE(Parse(kMeetingItemText));
    expected.KeyDate = kCursorDate;
    expected.Gray = 1;
    EXPECT_EQ(AllValues(item), AllValues(expected));
}

TEST_F(ItemTextParserTest, StartsFromTheDefaults)
{
    item = record_test::FullItem();
    item.ToDo = 1;
    const ItemRecord before = item;
    ASSERT_TRUE(Parse(u"表題:only a title\r\n"));

    EXPECT_EQ(std::tuple(Title(), item.StartTime, item.EndTime, std::string(item.Location), item.AlarmEnabled,
                         item.LeadTime, Memo(), item.ConsecutiveDays, item.ShowInMonth, item.ShowInWeek, item.ShowInDay,
                         item.Gray, item.HasTime, item.KeyDate),
              std::tuple("only a title", MakePackedTime(9, 0), MakePackedTime(10, 30), "", 1, 20, "", 1, 0, 0, 1, 1, 1,
                         kCursorDate));
    EXPECT_EQ(item.RepeatRule.length, 0);
    EXPECT_EQ(std::vector<int>(item.RepeatRule.bytes, item.RepeatRule.bytes + kRepeatRuleSize),
              std::vector<int>(kRepeatRuleSize, 0));
    EXPECT_EQ(std::tuple(item.ItemDate, item.ToDo, item.Secret, item.Serial, item.ItemColor, item.ItemIcon),
              std::tuple(before.ItemDate, 1, 1, before.Serial, before.ItemColor, before.ItemIcon));
}

TEST_F(ItemTextParserTest, TheDefaultsComeFromTheirSettings)
{
    Settings settings;
    settings.DefStartTime = 7;
    settings.DefDuration = 96;
    settings.PrivateLeadTime = 5;
    settings.PrivateWeekView = 2;
    settings.PrivateDayView = 3;
    settings.PrivateGrayView = 4;
    settings.PrivateMonthView = 5;
    settings.PrivateEnable = 6;
    // These 99s must not show up, which proves that the lead time and the alarm come from the
    // Private settings. Only the eight settings above are copied.
    settings.DefLeadTime = 99;
    settings.DefEnable = 99;
    const ItemTextDefaults expected{.DefStartTime = 7,
                                    .DefDuration = 96,
                                    .PrivateLeadTime = 5,
                                    .PrivateWeekView = 2,
                                    .PrivateDayView = 3,
                                    .PrivateGrayView = 4,
                                    .PrivateMonthView = 5,
                                    .PrivateEnable = 6};
    EXPECT_EQ(ItemTextDefaultsOf(settings), expected);
}

TEST_F(ItemTextParserTest, AStartTimeBehindNoneMakesAnUntimedItem)
{
    // "None" before a time clears HasTime, but the time after it is still read and stored.
    ASSERT_TRUE(Parse(u"表題:t\r\n開始:None10:00\r\n終了:None11:30\r\n"));
    EXPECT_EQ(item.HasTime, 0);
    EXPECT_EQ(item.StartTime, MakePackedTime(10, 0));
    EXPECT_EQ(item.EndTime, MakePackedTime(11, 30));
}

TEST_F(ItemTextParserTest, NoneOnTheEndTimeAloneAlsoMakesTheItemUntimed)
{
    // One "None" on either time is enough to make the whole item untimed.
    ASSERT_TRUE(Parse(u"表題:t\r\n開始:10:00\r\n終了:None11:30\r\n"));
    EXPECT_EQ(item.HasTime, 0);
}

TEST_F(ItemTextParserTest, TimesAreReadInTheTimeStyle)
{
    // In the twelve-hour style, 8:15 is read as 20:15 and 1:30md as 25:30. The 24-hour reading
    // after it keeps 8:15.
    ASSERT_TRUE(ParseItemText(u"表題:t\r\n開始:8:15\r\n終了:1:30md\r\n",
                              Reading(ItemTextOrigin::Clipboard, TimeStyle::TwelveHour), item));
    EXPECT_EQ(item.StartTime, MakePackedTime(20, 15));
    EXPECT_EQ(item.EndTime, MakePackedTime(25, 30));
    ASSERT_TRUE(ParseItemText(u"表題:t\r\n開始:8:15\r\n", Reading(), item));
    EXPECT_EQ(item.StartTime, MakePackedTime(8, 15));
}

TEST_F(ItemTextParserTest, ABadDateOrTimeFailsTheParse)
{
    // The cases are February 29 in 2001, an empty date, a two-digit year, minute 60, hour 32, None
    // with no time, an empty start, and a year of 2078. The last one fails even though its title
    // comes after it.
    const std::u16string bad[] = {
        u"表題:t\r\n期日:2001/2/29\r\n", u"表題:t\r\n期日:\r\n",         u"表題:t\r\n期日:01/11/28\r\n",
        u"表題:t\r\n開始:10:60\r\n",     u"表題:t\r\n終了:32:00\r\n",    u"表題:t\r\n開始:None\r\n",
        u"表題:t\r\n開始:\r\n",          u"期日:2078/1/1\r\n表題:t\r\n",
    };
    for (std::size_t i = 0; i < std::size(bad); ++i) EXPECT_FALSE(Parse(bad[i])) << "case " << i;
}

TEST_F(ItemTextParserTest, DatesMayTakeAnyOfTheirThreeForms)
{
    ASSERT_TRUE(Parse(u"表題:t\r\n期日:2/14\r\n"));
    // A month/day date stores no year, so the value is month times 32 plus day: 2 * 32 + 14 = 78.
    // A lone number is the day alone.
    EXPECT_EQ(item.ItemDate, 2 * 32 + 14);
    ASSERT_TRUE(Parse(u"表題:t\r\n期日:9\r\n"));
    EXPECT_EQ(item.ItemDate, 9);
}

TEST_F(ItemTextParserTest, AnItemWithoutATitleFails)
{
    EXPECT_FALSE(Parse(u""));
    EXPECT_FALSE(Parse(u"表題:\r\n場所:here\r\n"));
    // A failed parse still leaves the fields it read in the item.
    EXPECT_FALSE(Parse(u"場所:here\r\nﾒﾓ:memo\r\n"));
    EXPECT_EQ(std::string(item.Location), "here");
}

TEST_F(ItemTextParserTest, ACaptionThatNamesNoFieldIsPassedOverWithItsValue)
{
    // An unknown caption is skipped with its value, even when that value would fail as a date.
    ASSERT_TRUE(Parse(u"表題:t\r\n色:2001/99/99\r\nｱﾗｰﾑ:1\r\n表示:1\r\n場所:here\r\n"));
    EXPECT_EQ(std::string(item.Location), "here");
}

TEST_F(ItemTextParserTest, ALineWithoutAColonEndsTheParse)
{
    // The parse stops at the first line without a colon and still succeeds if a title was read. If
    // that line comes first, no title is ever read.
    ASSERT_TRUE(Parse(u"表題:t\r\n場所 here\r\n場所:there\r\n"));
    EXPECT_EQ(std::string(item.Location), "");
    EXPECT_FALSE(Parse(u"title\r\n表題:t\r\n"));
}

TEST_F(ItemTextParserTest, AnEmptyLineEndsTheParse)
{
    ASSERT_TRUE(Parse(u"表題:t\r\n\r\n場所:there\r\n"));
    EXPECT_EQ(std::string(item.Location), "");
    // The bad date after the empty line is never read, so it cannot fail the parse.
    ASSERT_TRUE(Parse(u"表題:t\r\n\r\n期日:bad\r\n"));
}

TEST_F(ItemTextParserTest, LinesMayEndWithABareCarriageReturn)
{
    ASSERT_TRUE(Parse(u"表題:t\r場所:there\r事前:5"));
    EXPECT_EQ(std::string(item.Location), "there");
    EXPECT_EQ(item.LeadTime, 5);
}

// Text copied from a Unix editor or terminal ends its lines with LF alone.
TEST_F(ItemTextParserTest, ATextWithoutCarriageReturnsEndsItsLinesAtLineFeeds)
{
    std::u16string unixText(kMeetingItemText);
    std::erase(unixText, u'\r');
    ItemRecord fromCrLf;
    ASSERT_TRUE(ParseItemText(kMeetingItemText, Reading(), fromCrLf));
    ASSERT_TRUE(Parse(unixText));
    EXPECT_EQ(AllValues(item), AllValues(fromCrLf));
    EXPECT_EQ(Title(), "Meeting");

    // With LF-only lines, backslash n still gives CR LF and an empty line still ends the parse.
    ASSERT_TRUE(Parse(u"表題:t\nﾒﾓ:one\\ntwo\n\n場所:never\n"));
    EXPECT_EQ(std::tuple(Title(), Memo(), std::string(item.Location)), std::tuple("t", "one\r\ntwo", ""));
}

TEST_F(ItemTextParserTest, TheValueIsEverythingAfterTheFirstColon)
{
    ASSERT_TRUE(Parse(u"表題:a:b:c\r\n"));
    EXPECT_EQ(Title(), "a:b:c");
}

TEST_F(ItemTextParserTest, CheckBoxesTakeTheLabelAfterThemAndTheGrayFlagTheColourLabel)
{
    // The colour caption's 0 overrides the trial default of 1 for Gray.
    ASSERT_TRUE(Parse(u"表題:t\r\n有効:0\r\n月:1\r\n週:1\r\n日:0\r\nTo:1\r\n秘:1\r\n背景色:0\r\n"));
    EXPECT_EQ(std::tuple(item.AlarmEnabled, item.ShowInMonth, item.ShowInWeek, item.ShowInDay, item.ToDo, item.Secret,
                         item.Gray),
              std::tuple(0, 1, 1, 0, 1, 1, 0));
}

TEST_F(ItemTextParserTest, NumbersAreReadFromTheirLeadingDigitsAndKeepTheirLowByte)
{
    struct Case {
        std::u16string value;
        int leadTime;
        int alarm;
    };
    // Only leading digits count; a sign, a space or no digits gives 0. The value keeps its low
    // byte: 300 gives 44, 256 gives 0, and 4294967297, which is 2 to the 32 plus 1, gives 1.
    const std::vector<Case> cases{
        {u"15", 15, 15}, {u"255", 255, 255}, {u"256", 0, 0}, {u"300", 44, 44}, {u"12abc", 12, 12},
        {u"x12", 0, 0},  {u"", 0, 0},        {u"-5", 0, 0},  {u" 7", 0, 0},    {u"4294967297", 1, 1},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::u16string& value = cases[i].value;
        ASSERT_TRUE(Parse(u"表題:t\r\n事前:" + value + u"\r\n有効:" + value + u"\r\n"));
        EXPECT_EQ(item.LeadTime, cases[i].leadTime) << "case " << i;
        EXPECT_EQ(item.AlarmEnabled, cases[i].alarm) << "case " << i;
    }
}

TEST_F(ItemTextParserTest, EscapesAreUndoneInValues)
{
    // An unknown escape such as backslash x stays in the value as two characters.
    ASSERT_TRUE(Parse(u"表題:say \\\"hi\\\"\r\nﾒﾓ:one\\ntwo \\\\ \\x\r\n"));
    EXPECT_EQ(Title(), "say \"hi\"");
    EXPECT_EQ(Memo(), "one\r\ntwo \\ \\x");
}

TEST_F(ItemTextParserTest, TextsAreStoredInTheCodePage)
{
    ASSERT_TRUE(Parse(u"表題:会議\r\n場所:ｿﾌﾄ\r\nﾒﾓ:予定表<col#001>\r\n"));
    // Titles and locations are stored as code-page bytes, not as the UTF-16 text.
    EXPECT_EQ(Title(), "\x89\xEF\x8B\x63");
    EXPECT_EQ(std::string(item.Location), "\xBF\xCC\xC4");
    EXPECT_EQ(Memo(), "\x97\x5C\x92\xE8\x95\x5C<col#001>");
    // The memo length counts stored bytes: six bytes of text plus nine bytes of markup make 15.
    EXPECT_EQ(item.Memo.length, 15);
}

struct CutCase {
    std::u16string value;
    std::string stored;
};

// The title holds 64 bytes. 63 bytes plus a two-byte character would make 65, so that character is
// dropped whole. 62 plus 2 fits exactly, and a half-width character takes one byte. Likewise the
// location holds 32 bytes. The memo holds 4096 bytes, with a terminator stored after the last one.
TEST_F(ItemTextParserTest, LongTextsAreCutToTheirFieldWithoutSplittingACharacter)
{
    const std::string a63(63, 'a');
    const std::string a64(64, 'a');
    const std::vector<CutCase> titles{
        {std::u16string(63, u'a') + u"表", a63},
        {std::u16string(62, u'a') + u"表", std::string(62, 'a') + "\x95\x5C"},
        {std::u16string(64, u'a') + u"b", a64},
        {std::u16string(63, u'a') + u"ｿ", a63 + "\xBF"},
        {std::u16string(32, u'表') + u"表",
         [] {
             std::string s;
             for (int i = 0; i < 32; ++i) s += "\x95\x5C";
             return s;
         }()},
    };
    for (const CutCase& c : titles) {
        ASSERT_TRUE(Parse(u"表題:" + c.value + u"\r\n"));
        EXPECT_EQ(Title(), c.stored);
    }

    ASSERT_TRUE(Parse(u"表題:t\r\n場所:" + std::u16string(31, u'x') + u"会議\r\n"));
    EXPECT_EQ(std::string(item.Location), std::string(31, 'x'));

    ASSERT_TRUE(Parse(u"表題:t\r\nﾒﾓ:" + std::u16string(4095, u'm') + u"表\r\n"));
    EXPECT_EQ(item.Memo.length, 4095);
    EXPECT_EQ(Memo(), std::string(4095, 'm'));
    ASSERT_TRUE(Parse(u"表題:t\r\nﾒﾓ:" + std::u16string(2048, u'表') + u"\r\n"));
    EXPECT_EQ(item.Memo.length, 4096);
    EXPECT_EQ(item.Memo.bytes[4096], '\0');
}

TEST_F(ItemTextParserTest, APasteLeavesTheRuleTextAside)
{
    // A paste leaves the rule empty and every rule byte zero, even when the rule text is valid.
    ASSERT_TRUE(Parse(u"表題:t\r\n詳細:週間 2001/11/5 2002/11/5 2 Date 11/5 月 木 第1 11月\r\n"));
    EXPECT_EQ(item.RepeatRule.length, 0);
    EXPECT_EQ(DecodeRepeatRule(item.RepeatRule), RepeatRule{});
}

TEST_F(ItemTextParserTest, ACsvImportReadsTheRuleText)
{
    ASSERT_TRUE(
        Parse(u"表題:t\r\n詳細:週間 2001/11/5 2002/11/5 2 Date 11/5 月 木 第1 11月\r\n", ItemTextOrigin::CsvImport));
    // The first value is the encoded length and the rest are the bytes expected for this rule
    // text.
    const std::uint8_t expected[kRepeatRuleSize] = {13,   2, 2,    0x65, 0x67, 0x65, 0x69,
                                                    0x12, 0, 0x65, 0x01, 0x01, 0x00, 0x04};
    EXPECT_EQ(item.RepeatRule.length, expected[0]);
    EXPECT_EQ(std::vector<int>(item.RepeatRule.bytes, item.RepeatRule.bytes + 13),
              std::vector<int>(expected + 1, expected + kRepeatRuleSize));
}

TEST_F(ItemTextParserTest, ACsvImportWithoutARuleTextGivesNoRule)
{
    ASSERT_TRUE(Parse(u"表題:t\r\n詳細:None\r\n", ItemTextOrigin::CsvImport));
    EXPECT_EQ(item.RepeatRule.length, 0);
    // Neither "None" nor this daily rule text sets a rule.
    ASSERT_TRUE(Parse(u"表題:t\r\n詳細:日間 2001/11/5 2002/11/5 0 Date 11/5\r\n", ItemTextOrigin::CsvImport));
    EXPECT_EQ(item.RepeatRule.length, 0);
}

TEST_F(ItemTextParserTest, ALaterLineOverridesAnEarlierOne)
{
    // Each line writes its field again, so the last line for a caption wins.
    ASSERT_TRUE(Parse(u"表題:first\r\n表題:second\r\n"));
    EXPECT_EQ(Title(), "second");
}

}  // namespace
}  // namespace dz
