/*
 * Checks how a caption a user sees is matched to a schema label, and how that label leads to the
 * field it names: LabelOfCaption gives the label's index, and TargetOfLabel gives the index of its
 * field. The real item schema is checked caption by caption. A small hand-built schema then pins
 * down which neighbour a label names.
 */
#include "exchange/caption_target.h"

#include "store/item_schema.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace dz {
namespace {

struct TargetCase {
    std::u16string caption;
    FieldSlot target;
};

TEST(CaptionTarget, EveryCaptionOfTheItemSchemaNamesItsField)
{
    // Matching is exact, so ﾒﾓ stays half-width and To keeps its case; the next test shows the
    // other forms failing.
    const std::vector<TargetCase> cases{
        {u"表題", FieldSlot::Title},      {u"開始", FieldSlot::StartTime},    {u"終了", FieldSlot::EndTime},
        {u"場所", FieldSlot::Location},   {u"有効", FieldSlot::AlarmEnabled}, {u"事前", FieldSlot::LeadTime},
        {u"ﾒﾓ", FieldSlot::Memo},         {u"期日", FieldSlot::ItemDate},     {u"連続", FieldSlot::ConsecutiveDays},
        {u"詳細", FieldSlot::RepeatRule}, {u"月", FieldSlot::ShowInMonth},    {u"週", FieldSlot::ShowInWeek},
        {u"日", FieldSlot::ShowInDay},    {u"背景色", FieldSlot::Gray},       {u"To", FieldSlot::ToDo},
        {u"秘", FieldSlot::Secret},
    };
    for (const TargetCase& c : cases) {
        const std::optional<std::size_t> label = LabelOfCaption(kItemSchema, c.caption);
        ASSERT_TRUE(label.has_value());
        EXPECT_EQ(kItemSchema[*label].caption, c.caption);
        // The slot is read from the target entry, not the label, so a label that names the wrong
        // neighbour fails here even when its caption matched.
        EXPECT_EQ(kItemSchema[TargetOfLabel(kItemSchema, *label)].slot, c.target);
    }
}

TEST(CaptionTarget, GroupBoxesAndUnknownCaptionsNameNoLabel)
{
    // ｱﾗｰﾑ and 表示 are group-box captions. The rest fail because matching does not trim spaces,
    // fold case or width, or drop an ampersand from the query.
    const std::u16string captions[] = {u"ｱﾗｰﾑ", u"表示", u"", u"to", u"表題 ", u"&表題", u"メモ"};
    for (const std::u16string& caption : captions) EXPECT_EQ(LabelOfCaption(kItemSchema, caption), std::nullopt);
}

// Ampersands in the schema's captions are skipped when matching, so First finds entry 0 and Choice
// finds entry 4.
constexpr FieldDesc kCaptionSchema[] = {
    {FieldType::Label, 0, FieldSlot::None, u"&First", 0, 0, 10, 1},   // 0: always names the entry after
    {FieldType::ShortText, 8, FieldSlot::Title, {}, 0, 0, 10, 1},     // 1
    {FieldType::Label, 0, FieldSlot::None, u"Hidden", 0, 0, 0, 0},    // 2: no control, never found
    {FieldType::Choice, 0, FieldSlot::None, {}, 0, 0, 10, 1},         // 3
    {FieldType::Label, 0, FieldSlot::None, u"C&hoice", 0, 0, 10, 1},  // 4: names the choice before it
    {FieldType::FlagB, 1, FieldSlot::ToDo, {}, 0, 0, 10, 1},          // 5
    {FieldType::Label, 0, FieldSlot::None, u"Flag", 0, 0, 10, 1},     // 6: names the flag before it
    {FieldType::Label, 0, FieldSlot::None, u"Twice", 0, 0, 10, 1},    // 7: first of two, names entry 8
    {FieldType::Label, 0, FieldSlot::None, u"Twice", 0, 0, 10, 1},    // 8
    {FieldType::Label, 0, FieldSlot::None, u"Last", 0, 0, 10, 1},     // 9: names the end entry
    {FieldType::End, 0, FieldSlot::None, {}, 0, 0, 0, 0},
};

TEST(CaptionTarget, ALabelNamesTheCheckBoxOrChoiceBeforeItOtherwiseTheEntryAfterIt)
{
    struct Case {
        std::u16string caption;
        std::optional<std::size_t> label;
        std::size_t target;
    };
    // Twice shows that the first of two equal captions wins, and that the entry after a label may
    // itself be a label.
    const std::vector<Case> cases{
        {u"First", 0, 1}, {u"Choice", 4, 3}, {u"Flag", 6, 5}, {u"Twice", 7, 8}, {u"Last", 9, 10},
    };
    for (const Case& c : cases) {
        const std::optional<std::size_t> label = LabelOfCaption(kCaptionSchema, c.caption);
        ASSERT_EQ(label, c.label);
        EXPECT_EQ(TargetOfLabel(kCaptionSchema, *label), c.target);
    }
    EXPECT_EQ(LabelOfCaption(kCaptionSchema, u"Hidden"), std::nullopt);
    EXPECT_EQ(LabelOfCaption(kCaptionSchema, u"&First"), std::nullopt);
}

}  // namespace
}  // namespace dz
