/*
 * Tests moving an ItemRecord into the form's values and back. FormStateOf fills one ControlValue
 * per layout control, either text or a tick. It strips the <icn#..> and <col#..> tags from the
 * memo into the item's icon and the form's colour row. ReadFormState checks the values, writes
 * them into a record and returns an InputError; TidyCommittedItem then evens out what was read.
 * The fixture is a timed 9:00 to 10:30 "Lunch" on 2001/11/28, read and written through a Latin-1
 * code page.
 */
#include "input/form_values.h"

#include "fakes/latin1_code_page.h"
#include "repeat/rule_samples.h"
#include "store/item_schema.h"
#include "store/record_samples.h"

#include <gtest/gtest.h>

#include <string>

namespace dz {
namespace {

using repeat_test::Date;

// Returns the first control with that slot; on a miss it records a failure and returns 0.
std::size_t IndexOfSlot(const std::vector<FormControl>& layout, FieldSlot slot)
{
    for (std::size_t i = 0; i < layout.size(); ++i) {
        if (layout[i].slot == slot) return i;
    }
    ADD_FAILURE() << "no control for that slot";
    return 0;
}

std::size_t IndexOfKind(const std::vector<FormControl>& layout, ControlKind kind)
{
    for (std::size_t i = 0; i < layout.size(); ++i) {
        if (layout[i].kind == kind) return i;
    }
    ADD_FAILURE() << "no control of that kind";
    return 0;
}

class FormValues : public testing::Test {
protected:
    FormValues()
    {
        // KeyDate and ItemDate start equal, so a change of date shows up later in KeyDate.
        item.KeyDate = item.ItemDate = Date(2001, 11, 28);
        item.ConsecutiveDays = 1;
        item.HasTime = 1;
        item.StartTime = static_cast<std::uint16_t>(MakePackedTime(9, 0));
        item.EndTime = static_cast<std::uint16_t>(MakePackedTime(10, 30));
        item.LeadTime = 15;
        item.ShowInMonth = 1;
        record_test::SetText(item.Title, "Lunch");
    }

    // form.values runs parallel to the layout, so a slot's layout index is also its index in
    // values.
    ControlValue& Value(FormState& form, FieldSlot slot) { return form.values[IndexOfSlot(layout, slot)]; }

    // Builds a fresh form on each call, so changes made to the item between calls are seen.
    std::u16string Shown(FieldSlot slot)
    {
        FormState form = FormStateOf(layout, item, codePage, TimeStyle::TwentyFourHour);
        return Value(form, slot).text;
    }

    // The form of the item with one value changed, read back into a copy.
    InputError ReadWith(FieldSlot slot, std::u16string_view text, ItemRecord& read)
    {
        // The fixture item is copied so it stays the same between cases. read starts from the
        // shown copy, so fields the form doesn't cover keep their values.
        ItemRecord shown = item;
        FormState form = FormStateOf(layout, shown, codePage, TimeStyle::TwentyFourHour);
        Value(form, slot).text = text;
        read = shown;
        return ReadFormState(layout, form, codePage, TimeStyle::TwentyFourHour, read);
    }

    std::string StoredMemo(const ItemRecord& record) { return {record.Memo.bytes, record.Memo.length}; }

    std::vector<FormControl> layout = BuildFormLayout(kItemSchema);
    Latin1CodePage codePage;
    ItemRecord item;
};

TEST_F(FormValues, TheMemoShowsWithoutItsTagsWhichGiveColourAndIcon)
{
    // An icon tag of 004 and a colour tag of 002.
    record_test::SetMemo(item.Memo, "Lunch<icn#004><col#002>");
    item.ItemIcon = -1;
    const FormState form = FormStateOf(layout, item, codePage, TimeStyle::TwentyFourHour);
    EXPECT_EQ(form.values[IndexOfSlot(layout, FieldSlot::Memo)].text, u"Lunch");
    EXPECT_EQ(form.colourRow, 2);
    EXPECT_EQ(kColourRows[form.colourRow], u"薄青");
    // FormStateOf writes the icon from the tag into the item, replacing the -1 prepared above.
    EXPECT_EQ(item.ItemIcon, 4);
}

TEST_F(FormValues, AMemoWithoutTagsShowsNoColourAndKeepsThePreparedIcon)
{
    // ItemColor is not used for the colour row; without a tag the row is 0, and the icon keeps -1.
    item.ItemColor = 5;
    item.ItemIcon = -1;
    record_test::SetMemo(item.Memo, "plain");
    const FormState form = FormStateOf(layout, item, codePage, TimeStyle::TwentyFourHour);
    EXPECT_EQ(form.colourRow, 0);
    EXPECT_EQ(item.ItemIcon, -1);
    // A colour tag of 099 also leaves the row at 0.
    record_test::SetMemo(item.Memo, "x<col#099>");
    EXPECT_EQ(FormStateOf(layout, item, codePage, TimeStyle::TwentyFourHour).colourRow, 0);
}

TEST_F(FormValues, FieldsShowTheItemsValues)
{
    EXPECT_EQ(Shown(FieldSlot::Title), u"Lunch");
    EXPECT_EQ(Shown(FieldSlot::StartTime), u"9:00");
    EXPECT_EQ(Shown(FieldSlot::EndTime), u"10:30");
    EXPECT_EQ(Shown(FieldSlot::ItemDate), u"2001/11/28");
    EXPECT_EQ(Shown(FieldSlot::LeadTime), u"15");
    // An item without a rule shows None.
    EXPECT_EQ(Shown(FieldSlot::RepeatRule), u"None");
    FormState form = FormStateOf(layout, item, codePage, TimeStyle::TwentyFourHour);
    // The time button shows start and end joined by " - ", or None for an untimed item.
    EXPECT_EQ(form.values[IndexOfKind(layout, ControlKind::TimeButton)].text, u"9:00 - 10:30");
    EXPECT_TRUE(Value(form, FieldSlot::ShowInMonth).checked);
    EXPECT_FALSE(Value(form, FieldSlot::ShowInWeek).checked);

    item.RepeatRule = EncodeRepeatRule(repeat_test::Daily(1, Date(2002, 1, 1)));
    EXPECT_EQ(Shown(FieldSlot::RepeatRule), u"日間");
    item.HasTime = 0;
    EXPECT_EQ(Shown(FieldSlot::StartTime), u"None");
    form = FormStateOf(layout, item, codePage, TimeStyle::TwentyFourHour);
    EXPECT_EQ(form.values[IndexOfKind(layout, ControlKind::TimeButton)].text, u"None");
}

struct ReadCase {
    FieldSlot slot;
    std::u16string_view text;
    InputError error;
};

TEST_F(FormValues, ReadingBackRefusesWhatIsNotValid)
{
    // A title of blanks is refused, but blanks around a letter are accepted. A start of 31:00 is
    // accepted while 31:01 is not. An end of 32:00 or a bare 40 is refused, and None is accepted
    // as no time. A date must have year, month and day and must exist.
    const ReadCase cases[] = {
        {FieldSlot::Title, u"   ", InputError::NoDescription},
        {FieldSlot::Title, u"", InputError::NoDescription},
        {FieldSlot::Title, u" a ", InputError::None},
        {FieldSlot::StartTime, u"31:00", InputError::None},
        {FieldSlot::StartTime, u"31:01", InputError::InvalidTime},
        {FieldSlot::EndTime, u"32:00", InputError::InvalidTime},
        {FieldSlot::EndTime, u"40", InputError::InvalidTime},
        {FieldSlot::StartTime, u"None", InputError::None},
        {FieldSlot::ItemDate, u"11/28", InputError::InvalidDate},
        {FieldSlot::ItemDate, u"28", InputError::InvalidDate},
        {FieldSlot::ItemDate, u"2001/2/29", InputError::InvalidDate},
        {FieldSlot::ItemDate, u"2000/2/29", InputError::None},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        ItemRecord read;
        EXPECT_EQ(ReadWith(c.slot, c.text, read), c.error);
    }
}

TEST_F(FormValues, AFullWidthBlankIsADescription)
{
    // The full-width blank in the device code page.
    class FullWidthBlankCodePage final : public CodePage {
    public:
        std::u16string ToWide(std::string_view bytes) const override { return Latin1CodePage().ToWide(bytes); }
        std::string ToMultiByte(std::u16string_view text) const override
        {
            return text == u"\u3000" ? std::string("\x81\x40") : Latin1CodePage().ToMultiByte(text);
        }
    } shiftJis;
    FormState form = FormStateOf(layout, item, codePage, TimeStyle::TwentyFourHour);
    Value(form, FieldSlot::Title).text = u"\u3000";
    ItemRecord read = item;
    EXPECT_EQ(ReadFormState(layout, form, shiftJis, TimeStyle::TwentyFourHour, read), InputError::None);
}

TEST_F(FormValues, ReadingBackStoresTheTypedValues)
{
    FormState form = FormStateOf(layout, item, codePage, TimeStyle::TwentyFourHour);
    Value(form, FieldSlot::Title).text = u"Dinner";
    Value(form, FieldSlot::StartTime).text = u"18:00";
    // An end before the start is accepted when read back and is raised to the start later by
    // TidyCommittedItem.
    Value(form, FieldSlot::EndTime).text = u"17:00";
    Value(form, FieldSlot::LeadTime).text = u"99";
    Value(form, FieldSlot::ItemDate).text = u"2001/12/24";
    // Zero consecutive days is accepted here and becomes 1 once tidied.
    Value(form, FieldSlot::ConsecutiveDays).text = u"0";
    Value(form, FieldSlot::ShowInWeek).checked = true;
    Value(form, FieldSlot::Memo).text = u"notes";
    form.colourRow = 3;
    ItemRecord read = item;
    read.ItemIcon = 4;
    ASSERT_EQ(ReadFormState(layout, form, codePage, TimeStyle::TwentyFourHour, read), InputError::None);
    EXPECT_STREQ(read.Title, "Dinner");
    EXPECT_EQ(read.StartTime, MakePackedTime(18, 0));
    EXPECT_EQ(read.LeadTime, 99);
    EXPECT_EQ(read.ItemDate, Date(2001, 12, 24));
    EXPECT_EQ(read.ShowInWeek, 1);
    // The memo gets the icon tag from ItemIcon and then the colour tag of colourRow 3.
    EXPECT_EQ(StoredMemo(read), "notes<icn#004><col#003>");
    EXPECT_EQ(read.ItemColor, 3);
    // Once the icon is written into the memo's tag, ItemIcon is reset to -1.
    EXPECT_EQ(read.ItemIcon, -1);

    TidyCommittedItem(read);
    EXPECT_EQ(read.EndTime, MakePackedTime(18, 0));
    EXPECT_EQ(read.ConsecutiveDays, 1);
    // Tidying sets KeyDate to the item date that was read.
    EXPECT_EQ(read.KeyDate, Date(2001, 12, 24));
    EXPECT_EQ(read.LeadTime, 99);
    read.LeadTime = 250;
    TidyCommittedItem(read);
    // A lead time above 240 is cut to 240, while 99 is left as it was.
    EXPECT_EQ(read.LeadTime, 240);
}

TEST_F(FormValues, UntimedFieldsKeepTheStoredTimes)
{
    FormState form = FormStateOf(layout, item, codePage, TimeStyle::TwentyFourHour);
    // None in both time fields clears HasTime but leaves the stored start time.
    Value(form, FieldSlot::StartTime).text = u"None";
    Value(form, FieldSlot::EndTime).text = u"None";
    ItemRecord read = item;
    ASSERT_EQ(ReadFormState(layout, form, codePage, TimeStyle::TwentyFourHour, read), InputError::None);
    EXPECT_EQ(read.HasTime, 0);
    EXPECT_EQ(read.StartTime, MakePackedTime(9, 0));
}

TEST_F(FormValues, AMemoWithoutIconEndsWithTheColourTagEvenWhenLong)
{
    FormState form = FormStateOf(layout, item, codePage, TimeStyle::TwentyFourHour);
    ItemRecord read = item;
    ASSERT_EQ(ReadFormState(layout, form, codePage, TimeStyle::TwentyFourHour, read), InputError::None);
    // Even an empty memo gets a colour tag, row 0.
    EXPECT_EQ(StoredMemo(read), "<col#000>");

    // 5000 characters are more than the memo holds; the text is cut so the memo fills kMemoSize
    // bytes and still ends with both tags.
    Value(form, FieldSlot::Memo).text = std::u16string(5000, u'x');
    form.colourRow = 6;
    read.ItemIcon = 31;
    ASSERT_EQ(ReadFormState(layout, form, codePage, TimeStyle::TwentyFourHour, read), InputError::None);
    EXPECT_EQ(read.Memo.length, kMemoSize);
    EXPECT_TRUE(StoredMemo(read).ends_with("x<icn#031><col#006>"));
}

TEST_F(FormValues, TheMemoTitleLineNamesTheDayTimeAndTitle)
{
    // Without the flag the date is written year/month/day; with it, in the month-name style. An
    // untimed item leaves the time out.
    EXPECT_EQ(MemoTitleLine(item, codePage, false, TimeStyle::TwentyFourHour), u"2001/11/28 9:00 Lunch");
    EXPECT_EQ(MemoTitleLine(item, codePage, true, TimeStyle::TwentyFourHour), u"11月 28, 01 9:00 Lunch");
    item.HasTime = 0;
    EXPECT_EQ(MemoTitleLine(item, codePage, false, TimeStyle::TwentyFourHour), u"2001/11/28 Lunch");
}

TEST_F(FormValues, TheRepeatValuesPackIntoARuleUnlessOfNoKind)
{
    RepeatRule working = repeat_test::Daily(3, Date(2002, 1, 1));
    // present is cleared before packing, yet the decoded rule equals the rule with present set, so
    // a packed rule reads back as present.
    working.present = false;
    const ShortBlob packed = PackRepeatRule(working);
    EXPECT_EQ(packed.length, StoredRuleLength);
    working.present = true;
    EXPECT_EQ(DecodeRepeatRule(packed), working);
    working.kind = RepeatKind::None;
    // A rule of kind None packs to nothing.
    EXPECT_EQ(PackRepeatRule(working).length, 0);
}

}  // namespace
}  // namespace dz
