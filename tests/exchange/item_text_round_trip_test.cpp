/*
 * Checks that an item comes back unchanged through CSV export and import and through the clipboard
 * text, apart from the fields the parse sets itself. CsvCells and ImportedItemText rebuild the
 * item text that an import parses from CsvHeader and CsvRow after a trip through the code page.
 * ThroughCsv and ThroughClipboard run the parse, and AsParsed gives the record that is expected
 * back. Rules of each kind, untimed items and texts full of escapes are tried in both time styles.
 */
#include "calendar/text_convert.h"
#include "exchange/exchange_samples.h"
#include "exchange/item_text_parser.h"
#include "exchange/item_text_writer.h"
#include "platform/iconv_code_page.h"
#include "repeat/repeat_rule.h"
#include "settings/settings.h"
#include "store/record_samples.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dz {
namespace {

using exchange_test::MeetingItem;
using exchange_test::SetMemo;
using exchange_test::SetText;
using record_test::AllValues;

// The paste date differs from the Meeting item's date, so a matching KeyDate can only come from
// the reading.
constexpr PackedDate kPasteDate = MakePackedDate(2003, 6, 1);

// The cells of one line of a CSV file as its reader finds them: a quote opens
// and closes a cell, a backslash carries the character after it along, and
// the escapes stay for the item text parser to undo.
std::vector<std::u16string> CsvCells(std::u16string_view line)
{
    // Starting with one empty cell means an empty line still gives one cell, and a trailing comma
    // adds an empty cell.
    std::vector<std::u16string> cells(1);
    bool quoted = false;
    for (std::size_t at = 0; at < line.size() && line[at] != u'\r'; ++at) {
        const char16_t c = line[at];
        // An escape is copied as a pair, so an escaped quote neither opens a cell nor is lost. A
        // backslash in the last position falls through and is copied alone.
        if (c == u'\\' && at + 1 < line.size()) {
            cells.back() += line.substr(at, 2);
            ++at;
        } else if (c == u'"') {
            quoted = !quoted;
        } else if (c == u',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

// A CSV file of one item, through the code page as it is stored, read back
// into the item text the import parses.
std::u16string ImportedItemText(const std::u16string& header, const std::u16string& row, const CodePage& codePage)
{
    // The header and row go through the code page and back, so any character the code page cannot
    // hold shows up as a difference.
    const std::u16string headerBack = ToWide(codePage, ToMultiByte(codePage, header));
    const std::u16string rowBack = ToWide(codePage, ToMultiByte(codePage, row));
    const std::vector<std::u16string> names = CsvCells(headerBack);
    const std::vector<std::u16string> values = CsvCells(rowBack);
    // Each value needs its caption; a mismatch means the row split into a different number of
    // cells than the header did.
    EXPECT_EQ(names.size(), values.size());
    std::u16string text;
    // Each cell is paired with its caption as "caption:value" with CR LF, the form ParseItemText
    // reads.
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) text += names[i] + u':' + values[i] + u"\r\n";
    return text;
}

class ItemTextRoundTripTest : public testing::Test {
protected:
    // What comes back of the item after a CSV export and import. The parse
    // keys the record on the cursor date and takes the gray flag from the
    // settings (off by default); colour, icon and serial are not part of the
    // text and keep what the record held.
    ItemRecord ThroughCsv(const ItemRecord& original, TimeStyle style)
    {
        ItemRecord back;
        back.Serial = original.Serial;
        back.ItemColor = original.ItemColor;
        back.ItemIcon = original.ItemIcon;
        const std::u16string text = ImportedItemText(CsvHeader(), CsvRow(original, codePage, style), codePage);
        EXPECT_TRUE(ParseItemText(text, Reading(ItemTextOrigin::CsvImport, style), back));
        return back;
    }

    ItemRecord ThroughClipboard(const ItemRecord& original, TimeStyle style)
    {
        ItemRecord back;
        back.Serial = original.Serial;
        back.ItemColor = original.ItemColor;
        back.ItemIcon = original.ItemIcon;
        const std::u16string text = ItemText(original, codePage, style);
        EXPECT_TRUE(ParseItemText(text, Reading(ItemTextOrigin::Clipboard, style), back));
        return back;
    }

    ItemTextReading Reading(ItemTextOrigin origin, TimeStyle style) const
    {
        return {codePage, style, defaults, kPasteDate, origin};
    }

    static ItemRecord AsParsed(ItemRecord item)
    {
        // These are the only two fields that the parse sets from the reading rather than from the
        // text.
        item.KeyDate = kPasteDate;
        item.Gray = 0;
        return item;
    }

    IconvCodePage codePage;
    ItemTextDefaults defaults = ItemTextDefaultsOf(Settings{});
};

// Every rule spans January 31, 2001 to December 31, 2004, and its month day is 1 * 32 + 31 = 63,
// which is January 31 in the month-times-32 packing.
RepeatRule Rule(RepeatKind kind, std::uint8_t interval, bool byPosition, std::uint8_t weekdays, std::uint8_t weeks,
                std::uint16_t months)
{
    RepeatRule rule;
    rule.present = true;
    rule.kind = kind;
    rule.interval = interval;
    rule.start = MakePackedDate(2001, 1, 31);
    rule.end = MakePackedDate(2004, 12, 31);
    rule.weekdays = weekdays;
    rule.byPosition = byPosition;
    rule.monthDay = 1 * 32 + 31;
    rule.weeks = weeks;
    rule.months = months;
    return rule;
}

TEST_F(ItemTextRoundTripTest, RulesOfEveryKindComeBackFromACsvFile)
{
    // The rules run from interval 1 to 255, from no weekdays to all seven, and with every week and
    // every month flag set, in both by-day and by-position forms.
    const RepeatRule rules[] = {
        Rule(RepeatKind::Daily, 1, false, 0x00, 0x00, 0x000),  Rule(RepeatKind::Daily, 255, false, 0x7F, 0x1F, 0xFFF),
        Rule(RepeatKind::Weekly, 2, false, 0x12, 0x00, 0x000), Rule(RepeatKind::Monthly, 1, false, 0x00, 0x00, 0x000),
        Rule(RepeatKind::Monthly, 2, true, 0x02, 0x01, 0x000), Rule(RepeatKind::Monthly, 3, true, 0x20, 0x10, 0x000),
        Rule(RepeatKind::Yearly, 1, false, 0x00, 0x00, 0x000), Rule(RepeatKind::Yearly, 2, true, 0x01, 0x02, 0x010),
        Rule(RepeatKind::Yearly, 4, true, 0x7F, 0x1F, 0xFFF),
    };
    for (std::size_t i = 0; i < std::size(rules); ++i) {
        ItemRecord item = MeetingItem();
        item.RepeatRule = EncodeRepeatRule(rules[i]);
        // Two consecutive days gives the round trip a value other than the default of one.
        item.ConsecutiveDays = 2;
        for (const TimeStyle style : {TimeStyle::TwelveHour, TimeStyle::TwentyFourHour}) {
            EXPECT_EQ(AllValues(ThroughCsv(item, style)), AllValues(AsParsed(item))) << "rule " << i;
            // The rule comes back as 13 bytes, the same length the CSV import test expects.
            EXPECT_EQ(ThroughCsv(item, style).RepeatRule.length, 13) << "rule " << i;
        }
    }
}

TEST_F(ItemTextRoundTripTest, APasteDropsTheRule)
{
    ItemRecord item = MeetingItem();
    item.RepeatRule = EncodeRepeatRule(Rule(RepeatKind::Weekly, 2, false, 0x12, 0x00, 0x000));
    ItemRecord expected = AsParsed(item);
    // The clipboard text is parsed without its rule, so the expected rule is an empty blob.
    expected.RepeatRule = ShortBlob{};
    EXPECT_EQ(AllValues(ThroughClipboard(item, TimeStyle::TwentyFourHour)), AllValues(expected));
}

TEST_F(ItemTextRoundTripTest, AnUntimedItemKeepsItsStoredTimes)
{
    ItemRecord item = MeetingItem();
    item.HasTime = 0;
    // Even though the item has no time, its stored start and end, including an end past 24:00,
    // must come back exactly in both styles.
    item.StartTime = MakePackedTime(13, 20);
    item.EndTime = MakePackedTime(25, 5);
    for (const TimeStyle style : {TimeStyle::TwelveHour, TimeStyle::TwentyFourHour}) {
        const ItemRecord back = ThroughCsv(item, style);
        EXPECT_EQ(back.HasTime, 0);
        EXPECT_EQ(back.StartTime, item.StartTime);
        EXPECT_EQ(back.EndTime, item.EndTime);
        EXPECT_EQ(AllValues(back), AllValues(AsParsed(item)));
        EXPECT_EQ(AllValues(ThroughClipboard(item, style)), AllValues(AsParsed(item)));
    }
}

TEST_F(ItemTextRoundTripTest, BackslashesQuotesAndLineBreaksInTextsSurvive)
{
    ItemRecord item = MeetingItem();
    SetText(item.Title, ToMultiByte(codePage, u"\"引用\" と \\"));
    SetText(item.Location, "C:\\n\\\"x\"");
    SetMemo(item.Memo, ToMultiByte(codePage, u"一行目\r\n\"二行目\" \\ 予定表\r\n\r\n末尾\\<icn#004><col#001>"));
    item.Secret = 1;
    item.ToDo = 1;
    EXPECT_EQ(AllValues(ThroughCsv(item, TimeStyle::TwentyFourHour)), AllValues(AsParsed(item)));
    EXPECT_EQ(AllValues(ThroughClipboard(item, TimeStyle::TwentyFourHour)), AllValues(AsParsed(item)));
}

}  // namespace
}  // namespace dz
