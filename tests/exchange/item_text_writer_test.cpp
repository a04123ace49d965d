/*
 * Checks the two text forms of an item record: a CSV header plus one quoted row of fifteen fields,
 * and fifteen labelled lines for the clipboard. Each test starts from the shared meeting sample,
 * changes a field or two, and compares the rendered UTF-16 text, or its code-page bytes, with an
 * exact expectation. The fixture's code page is used both to render the stored bytes and to turn
 * the result back into multibyte text.
 */
#include "exchange/item_text_writer.h"

#include "calendar/text_convert.h"
#include "exchange/exchange_samples.h"
#include "platform/iconv_code_page.h"

#include <gtest/gtest.h>

#include <string>

namespace dz {
namespace {

using exchange_test::kMeetingItemText;
using exchange_test::MeetingItem;
using exchange_test::SetMemo;
using exchange_test::SetText;

class ItemTextWriterTest : public testing::Test {
protected:
    IconvCodePage codePage;
};

TEST_F(ItemTextWriterTest, TheMeetingItemGoesToACsvFileAsTheseBytes)
{
    // The header labels are given as code-page bytes. The data row shows every field quoted,
    // separated by commas and ended by CR LF, with the memo's tag kept as plain text.
    const std::string expected =
        "\"\x95\x5C\x91\xE8\",\"\x8A\x4A\x8E\x6E\",\"\x8F\x49\x97\xB9\",\"\x8F\xEA\x8F\x8A\",\"\x97\x4C\x8C\xF8\","
        "\"\x8E\x96\x91\x4F\",\"\xD2\xD3\",\"\x8A\xFA\x93\xFA\",\"\x98\x41\x91\xB1\",\"\x8F\xDA\x8D\xD7\","
        "\"\x8C\x8E\",\"\x8F\x54\",\"\x93\xFA\",\"To\",\"\x94\xE9\"\r\n"
        "\"Meeting\",\"10:00\",\"11:00\",\"Room 3\",\"1\",\"15\",\"Bring notes<col#002>\",\"2001/11/28\","
        "\"1\",\"None\",\"1\",\"1\",\"1\",\"0\",\"0\"\r\n";
    // Header and row are joined before conversion, so the comparison covers both line ends and the
    // byte form of the whole file.
    const std::u16string lines = CsvHeader() + CsvRow(MeetingItem(), codePage, TimeStyle::TwentyFourHour);
    EXPECT_EQ(ToMultiByte(codePage, lines), expected);
}

TEST_F(ItemTextWriterTest, TheMeetingItemGoesToTheClipboardAsFifteenLines)
{
    EXPECT_EQ(ItemText(MeetingItem(), codePage, TimeStyle::TwentyFourHour), kMeetingItemText);
}

TEST_F(ItemTextWriterTest, TimesFollowTheTimeStyle)
{
    ItemRecord item = MeetingItem();
    // The packed time allows an end hour of 25. In the twelve-hour style it is written as 1:30
    // with the md suffix, while 10:00 keeps am.
    item.EndTime = MakePackedTime(25, 30);
    EXPECT_EQ(CsvRow(item, codePage, TimeStyle::TwelveHour),
              u"\"Meeting\",\"10:00am\",\"1:30md\",\"Room 3\",\"1\",\"15\",\"Bring notes<col#002>\","
              u"\"2001/11/28\",\"1\",\"None\",\"1\",\"1\",\"1\",\"0\",\"0\"\r\n");
}

TEST_F(ItemTextWriterTest, AnUntimedItemKeepsItsTimesBehindNone)
{
    ItemRecord item = MeetingItem();
    // With HasTime cleared the times are still written, each preceded directly by None with no
    // separator between them.
    item.HasTime = 0;
    const std::u16string text = ItemText(item, codePage, TimeStyle::TwelveHour);
    EXPECT_NE(text.find(u"\r\n開始:None10:00am\r\n終了:None11:00am\r\n"), std::u16string::npos) << "in the text";
}

TEST_F(ItemTextWriterTest, EscapesQuotesBackslashesAndLineBreaksInsideTheQuotes)
{
    ItemRecord item = MeetingItem();
    // A quote becomes backslash-quote, a backslash is doubled, and the memo's CR LF becomes the
    // two characters backslash and n. The same escaping appears in the CSV row and in the
    // clipboard lines.
    SetText(item.Title, "say \"hi\"");
    SetText(item.Location, "C:\\room");
    SetMemo(item.Memo, "line 1\r\nline 2<col#002>");
    const std::u16string row = CsvRow(item, codePage, TimeStyle::TwentyFourHour);
    EXPECT_TRUE(
        row.starts_with(u"\"say \\\"hi\\\"\",\"10:00\",\"11:00\",\"C:\\\\room\",\"1\",\"15\","
                        u"\"line 1\\nline 2<col#002>\","));
    const std::u16string text = ItemText(item, codePage, TimeStyle::TwentyFourHour);
    EXPECT_TRUE(text.starts_with(u"表題:say \\\"hi\\\"\r\n"));
    EXPECT_NE(text.find(u"\r\n場所:C:\\\\room\r\n"), std::u16string::npos);
    EXPECT_NE(text.find(u"\r\nﾒﾓ:line 1\\nline 2<col#002>\r\n"), std::u16string::npos);
}

TEST_F(ItemTextWriterTest, JapaneseTextsAndEveryFlagComeOutAsStored)
{
    ItemRecord item;
    SetText(item.Title, ToMultiByte(codePage, u"会議＼予定表"));
    SetText(item.Location, ToMultiByte(codePage, u"ｿﾌﾄ室"));
    SetMemo(item.Memo, ToMultiByte(codePage, u"メモ<icn#005><col#003>"));
    // Edge values: 0:05 stays 0:05am, end hour 24 is written 12:15pm, and lead time 255 and 200
    // consecutive days come out unchanged.
    item.StartTime = MakePackedTime(0, 5);
    item.EndTime = MakePackedTime(24, 15);
    item.LeadTime = 255;
    item.ItemDate = MakePackedDate(2077, 12, 31);
    item.ConsecutiveDays = 200;
    item.HasTime = 1;
    item.ToDo = 1;
    item.Secret = 1;
    item.Gray = 1;
    EXPECT_EQ(ItemText(item, codePage, TimeStyle::TwelveHour),
              u"表題:会議＼予定表\r\n"
              u"開始:0:05am\r\n"
              u"終了:12:15pm\r\n"
              u"場所:ｿﾌﾄ室\r\n"
              u"有効:0\r\n"
              u"事前:255\r\n"
              u"ﾒﾓ:メモ<icn#005><col#003>\r\n"
              u"期日:2077/12/31\r\n"
              u"連続:200\r\n"
              u"詳細:None\r\n"
              u"月:0\r\n"
              u"週:0\r\n"
              u"日:0\r\n"
              u"To:1\r\n"
              u"秘:1\r\n");
}

TEST_F(ItemTextWriterTest, AnEmptyMemoGivesAnEmptyValue)
{
    ItemRecord item = MeetingItem();
    // An empty memo leaves its label followed straight by CR LF.
    SetMemo(item.Memo, "");
    const std::u16string text = ItemText(item, codePage, TimeStyle::TwentyFourHour);
    EXPECT_NE(text.find(u"\r\nﾒﾓ:\r\n期日:"), std::u16string::npos);
}

TEST_F(ItemTextWriterTest, ARepeatingItemCarriesItsRuleText)
{
    ItemRecord item = MeetingItem();
    // Thirteen rule bytes are copied in together with their length. The expected 詳細 line is the
    // same text that the rule text reader test reads back into a weekly rule.
    item.RepeatRule.length = 13;
    const std::uint8_t rule[13] = {2, 2, 0x65, 0x67, 0x65, 0x69, 0x12, 0, 0x65, 0x01, 0x01, 0x00, 0x04};
    std::copy(std::begin(rule), std::end(rule), item.RepeatRule.bytes);
    EXPECT_NE(ItemText(item, codePage, TimeStyle::TwentyFourHour)
                  .find(u"\r\n詳細:週間 2001/11/5 2002/11/5 2 Date 11/5 月 木 第1 11月\r\n"),
              std::u16string::npos);
}

}  // namespace
}  // namespace dz
