/*
 * Checks how colour and icon tags at the end of a memo are read, stripped and written. The
 * parameterised suite encodes an item holding only a memo, decodes it into an item whose colour
 * and icon were preset to 6 and 12, and expects the memo bytes kept whole while colour and icon
 * come only from the trailing tags. The plain tests call ReadMemoTags, TakeMemoTags and
 * MemoWithTags directly.
 */
#include "store/memo_tags.h"

#include "fakes/latin1_code_page.h"
#include "store/item_schema.h"
#include "store/record_codec.h"
#include "store/record_samples.h"

#include <gtest/gtest.h>

#include <string>

namespace dz {
namespace {

struct TagCase {
    std::string memo;
    int color;
    int icon;
};

class MemoTagsOnDecoding : public testing::TestWithParam<TagCase> {};

TEST_P(MemoTagsOnDecoding, SetColorAndIcon)
{
    const TagCase& c = GetParam();
    ItemRecord stored;
    record_test::SetMemo(stored.Memo, c.memo);
    ItemRecord item;
    // The presets show that decoding always overwrites both values: a memo without a colour tag
    // yields 0 and one without an icon tag yields -1, never 6 or 12.
    item.ItemColor = 6;
    item.ItemIcon = 12;
    ASSERT_TRUE(DecodeRecord(kItemSchema, EncodeRecord(stored), item, Latin1CodePage()));
    EXPECT_EQ(item.ItemColor, c.color);
    EXPECT_EQ(item.ItemIcon, c.icon);
    EXPECT_EQ(std::string(item.Memo.bytes, item.Memo.length), c.memo);
}

// In "Lunch<col#003><icn#005>" the colour tag is not last, so only the icon counts and colour
// falls back to 0. In "x<icn#05><col#001>" the eight-character icon tag is not taken, giving -1.
// The 28-byte memo keeps its inner zero byte, yet its tags come from the text before that byte,
// giving colour 3 and icon 2.
INSTANTIATE_TEST_SUITE_P(Memos, MemoTagsOnDecoding,
                         testing::Values(TagCase{"Lunch<icn#005><col#003>", 3, 5}, TagCase{"Lunch<col#002>", 2, -1},
                                         TagCase{"Lunch", 0, -1}, TagCase{"Lunch<col#003><icn#005>", 0, 5},
                                         TagCase{"<icn#031><col#007>", 7, 31}, TagCase{"<col#004>", 4, -1},
                                         TagCase{"<col#00", 0, -1}, TagCase{"", 0, -1},
                                         TagCase{"x<icn#05><col#001>", 1, -1},
                                         TagCase{std::string("<icn#002><col#003>\0<col#005>", 28), 3, 2}));

TEST(MemoTags, OnlyTheLeadingDigitsOfATagCount)
{
    // Each tag still spans nine characters, but only the digits before the first non-digit inside
    // it give its number, so 1x9 reads as 1 and 04> as 4.
    const MemoTags tags = ReadMemoTags(u"<icn#1x9><col#04>>");
    EXPECT_EQ(tags.color, 4);
    EXPECT_EQ(tags.icon, 1);
}

TEST(MemoTags, TakingTheTagsLeavesTheTextBeforeThem)
{
    std::u16string_view memo = u"Lunch<icn#004><col#002>";
    // TakeMemoTags shortens the view in place. When the colour tag comes first, only the trailing
    // icon tag is taken and the colour tag stays in the remaining text.
    const MemoTags tags = TakeMemoTags(memo);
    EXPECT_EQ(memo, u"Lunch");
    EXPECT_EQ(tags.icon, 4);
    EXPECT_EQ(tags.color, 2);
    memo = u"<col#003><icn#005>";
    EXPECT_EQ(TakeMemoTags(memo).icon, 5);
    EXPECT_EQ(memo, u"<col#003>");
}

TEST(MemoTags, TheColourTagIsAlwaysWrittenTheIconTagOnlyForAnIcon)
{
    // A colour of 0 still writes <col#000>. Icons -1 and 32 write no icon tag, while 31 is written
    // and reads back as 31.
    EXPECT_EQ(MemoWithTags(u"Lunch", 4, 3), u"Lunch<icn#004><col#003>");
    EXPECT_EQ(MemoWithTags(u"", -1, 0), u"<col#000>");
    EXPECT_EQ(MemoWithTags(u"a", 32, 7), u"a<col#007>");
    EXPECT_EQ(ReadMemoTags(MemoWithTags(u"x", 31, 5)).icon, 31);
}

}  // namespace
}  // namespace dz
