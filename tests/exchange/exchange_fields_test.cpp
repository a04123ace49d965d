/*
 * Checks how ExchangeFields turns a form schema into the captioned fields that item text and CSV
 * use. One test pins the item schema to fifteen fields in record order, each caption paired with
 * the entry EntryOf gives for its slot. The other runs a small trial schema through it to show
 * which entries take part and which label each one takes its caption from.
 */
#include "exchange/exchange_fields.h"

#include "store/item_schema.h"

#include <gtest/gtest.h>

#include <vector>

namespace dz {
namespace {

TEST(ExchangeFields, TheItemSchemaCarriesFifteenFieldsInRecordOrder)
{
    const std::vector<ExchangeField> expected{
        {u"表題", EntryOf(FieldSlot::Title)},
        {u"開始", EntryOf(FieldSlot::StartTime)},
        {u"終了", EntryOf(FieldSlot::EndTime)},
        {u"場所", EntryOf(FieldSlot::Location)},
        {u"有効", EntryOf(FieldSlot::AlarmEnabled)},
        {u"事前", EntryOf(FieldSlot::LeadTime)},
        {u"ﾒﾓ", EntryOf(FieldSlot::Memo)},
        {u"期日", EntryOf(FieldSlot::ItemDate)},
        {u"連続", EntryOf(FieldSlot::ConsecutiveDays)},
        {u"詳細", EntryOf(FieldSlot::RepeatRule)},
        {u"月", EntryOf(FieldSlot::ShowInMonth)},
        {u"週", EntryOf(FieldSlot::ShowInWeek)},
        {u"日", EntryOf(FieldSlot::ShowInDay)},
        {u"To", EntryOf(FieldSlot::ToDo)},
        {u"秘", EntryOf(FieldSlot::Secret)},
    };
    // Both the order and the captions matter, because they are compared element by element with
    // the list built from the schema.
    EXPECT_EQ(ExchangeFields(kItemSchema), expected);
}

// A schema that exercises each way an entry can take part, or not.
constexpr FieldDesc kTrialSchema[] = {
    {FieldType::Label, 0, FieldSlot::None, u"&Name", 0, 0, 10, 1},   // 0
    {FieldType::ShortText, 8, FieldSlot::Title, {}, 0, 0, 10, 1},    // 1: captioned "Name"
    {FieldType::FlagB, 1, FieldSlot::ToDo, {}, 0, 0, 10, 1},         // 2: captioned "Done"
    {FieldType::Label, 0, FieldSlot::None, u"Do&ne", 0, 0, 10, 1},   // 3
    {FieldType::FlagA, 2, FieldSlot::Gray, {}, 0, 0, 0, 0},          // 4: no control
    {FieldType::Label, 0, FieldSlot::None, u"Shade", 0, 0, 10, 1},   // 5: names nothing
    {FieldType::GroupBox, 0, FieldSlot::None, u"Box", 0, 0, 10, 1},  // 6
    {FieldType::FlagA, 4, FieldSlot::Secret, {}, 0, 0, 10, 1},       // 7: no label after
    {FieldType::Number32, 0, FieldSlot::Serial, {}, 0, 0, 10, 1},    // 8: no label before
    {FieldType::Choice, 0, FieldSlot::None, {}, 0, 0, 10, 1},        // 9: form only
    {FieldType::Label, 0, FieldSlot::None, u"Pick", 0, 0, 10, 1},    // 10
    {FieldType::Date, 10, FieldSlot::KeyDate, {}, 0, 0, 0, 0},       // 11: no control
    {FieldType::End, 0, FieldSlot::None, {}, 0, 0, 0, 0},
    {FieldType::SmallNumber, 0, FieldSlot::LeadTime, {}, 0, 0, 10, 1},  // past the end
};

TEST(ExchangeFields, ValuesTakeTheLabelBeforeAndCheckBoxesTheLabelAfter)
{
    // Only entries 1, 2 and 8 come back, each with its index in the schema, and the ampersand of a
    // label is dropped. Entries 4 and 11 are marked as having no control. Entry 7, a check box
    // with no label after it, is left out, while entry 8, a value with no label before it, stays
    // with an empty caption. Entry 9 has no slot, and the entry after End is never reached.
    const std::vector<ExchangeField> expected{
        {u"Name", 1},
        {u"Done", 2},
        {u"", 8},
    };
    EXPECT_EQ(ExchangeFields(kTrialSchema), expected);
}

}  // namespace
}  // namespace dz
