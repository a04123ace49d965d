#include "find/find_matcher.h"

#include "calendar/unicode_text.h"
#include "platform/iconv_code_page.h"
#include "store/item_schema.h"
#include "store/record_codec.h"
#include "store/record_samples.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace dz {
namespace {

using record_test::SetMemo;
using record_test::SetText;

struct MatchCase {
    const char* why;
    const char16_t* text;
    FindFields fields;
    bool found;
};

constexpr FindFields kAll{true, true, true};
constexpr FindFields kTitleOnly{true, false, false};
constexpr FindFields kLocationOnly{false, true, false};
constexpr FindFields kMemoOnly{false, false, true};

template <std::size_t N>
void ExpectMatches(const CodePage& codePage, const ItemRecord& item, const MatchCase (&cases)[N])
{
    const std::vector<std::uint8_t> stored = EncodeRecord(item);
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.why);
        const FindMatcher matcher(codePage, c.text, c.fields);
        EXPECT_EQ(matcher.Matches(item), c.found);
        // Told from the stored record before it is decoded, the answer is the same.
        EXPECT_EQ(matcher.MayMatch(stored), c.found);
    }
}

// Title "Team MEETING 会議", location "Room B", memo "bring Slides" with a
// colour tag, all in the device code page.
ItemRecord SampleItem(const CodePage& codePage)
{
    ItemRecord item;
    SetText(item.Title, codePage.ToMultiByte(u"Team MEETING 会議"));
    SetText(item.Location, codePage.ToMultiByte(u"Room B"));
    SetMemo(item.Memo, codePage.ToMultiByte(u"bring Slides<col#003>"));
    return item;
}

TEST(FindMatcherTest, LooksForTheTextInTheChosenFieldsIgnoringTheCaseOfLatinLetters)
{
    const IconvCodePage codePage;
    const ItemRecord item = SampleItem(codePage);
    const MatchCase cases[] = {
        {"small letters find capitals", u"meeting", kAll, true},
        {"capitals find small letters", u"BRING", kMemoOnly, true},
        {"mixed case both ways", u"tEAM mEEt", kTitleOnly, true},
        {"double-byte text", u"会議", kTitleOnly, true},
        {"a text only in the title is not found in the memo", u"meeting", kMemoOnly, false},
        {"a text only in the memo is not found in the title", u"slides", kTitleOnly, false},
        {"the location alone", u"room b", kLocationOnly, true},
        {"the memo's tags are not part of it", u"<COL#003>", kMemoOnly, false},
        {"nor is any piece of a tag", u"col", kMemoOnly, false},
        {"full-width letters are not folded", u"ｍｅｅｔｉｎｇ", kAll, false},
        {"a text longer than the field", u"Team MEETING 会議 and more", kTitleOnly, false},
        {"no field chosen", u"meeting", FindFields{}, false},
        {"an empty text matches nothing", u"", kAll, false},
    };
    ExpectMatches(codePage, item, cases);
}

TEST(FindMatcherTest, FullWidthCapitalsAndSmallLettersStayApart)
{
    const IconvCodePage codePage;
    ItemRecord item;
    SetText(item.Title, codePage.ToMultiByte(u"ＭＥＥＴＩＮＧ"));
    EXPECT_TRUE(FindMatcher(codePage, u"ＭＥＥＴ", kTitleOnly).Matches(item));
    EXPECT_FALSE(FindMatcher(codePage, u"ｍｅｅｔ", kTitleOnly).Matches(item));
}

TEST(FindMatcherTest, AMatchStartsOnACharacterAndFoldsOnlySingleByteLetters)
{
    // ア is 0x83 0x41, ヂ 0x83 0x61 and 議 0x8B 0x63: their trail bytes are
    // no letters of their own.
    EXPECT_EQ(FoldCapitals("\x83\x41"), "\x83\x41");
    EXPECT_EQ(FoldCapitals("AZ@[az"), "az@[az");
    const IconvCodePage codePage;
    const MatchCase cases[] = {
        {"a trail byte is not the letter c", u"c", kTitleOnly, false},
        {"nor the letter a", u"a", kTitleOnly, false},
        {"nor a capital folded onto another katakana", u"ヂ", kTitleOnly, false},
        {"the characters themselves are found", u"ア会議", kTitleOnly, true},
        {"a letter after them too", u"議X", kTitleOnly, true},
    };
    ItemRecord item;
    SetText(item.Title, codePage.ToMultiByte(u"ア会議x"));
    ExpectMatches(codePage, item, cases);
}

TEST(FindMatcherTest, ATagTypedInTheMiddleOfAMemoIsText)
{
    const IconvCodePage codePage;
    ItemRecord item;
    SetMemo(item.Memo, "see <col#002> here<icn#005><col#003>");
    EXPECT_TRUE(FindMatcher(codePage, u"<col#002>", kMemoOnly).Matches(item));
    EXPECT_FALSE(FindMatcher(codePage, u"<icn#", kMemoOnly).Matches(item));
    EXPECT_FALSE(FindMatcher(codePage, u"003", kMemoOnly).Matches(item));
}

TEST(FindMatcherTest, TheSearchTextIsCutAt255BytesWithoutSplittingACharacter)
{
    const IconvCodePage codePage;
    ItemRecord item;
    SetMemo(item.Memo, std::string(300, 'x'));
    EXPECT_TRUE(FindMatcher(codePage, std::u16string(255, u'x'), kMemoOnly).Matches(item));
    std::string memo(255, 'x');
    memo += 'y';
    SetMemo(item.Memo, memo);
    // The 256th character never reaches the comparison.
    EXPECT_TRUE(FindMatcher(codePage, std::u16string(255, u'x') + u"z", kMemoOnly).Matches(item));
    // 128 double-byte characters are 256 bytes: the last one is left out whole.
    SetMemo(item.Memo, codePage.ToMultiByte(std::u16string(127, u'会') + u"議"));
    EXPECT_TRUE(FindMatcher(codePage, std::u16string(128, u'会'), kMemoOnly).Matches(item));
}

TEST(FindMatcherTest, AMemoIsReadOnlyAsFarAsItsLength)
{
    const IconvCodePage codePage;
    ItemRecord item;
    SetMemo(item.Memo, "abc");
    std::memcpy(item.Memo.bytes + 4, "hidden", 6);
    EXPECT_FALSE(FindMatcher(codePage, u"hidden", kMemoOnly).Matches(item));
}

// Records written by another program may hold what the window never
// writes: zero bytes inside a text, texts longer than their fields. Read
// from the stored bytes, a search sees each text as decoding keeps it.
TEST(FindMatcherTest, FromTheStoredRecordItSeesTheTextsAsTheDecodedItemHoldsThem)
{
    const IconvCodePage codePage;
    ItemRecord item;
    SetText(item.Title, "visible");
    SetText(item.Location, std::string(kLocationSize, 'l'));
    SetMemo(item.Memo, "memo");
    std::vector<std::uint8_t> stored = EncodeRecord(item);
    // The stored title goes on past a zero byte.
    const std::string title("visible\0afterzero", 17);
    stored.erase(stored.begin(), stored.begin() + 1 + 7);
    stored.insert(stored.begin(), title.begin(), title.end());
    stored.insert(stored.begin(), static_cast<std::uint8_t>(title.size()));
    ItemRecord decoded;
    ASSERT_TRUE(DecodeRecord(kItemSchema, stored, decoded, codePage));
    struct Case {
        const char16_t* text;
        FindFields fields;
    };
    const Case cases[] = {
        {u"visible", kTitleOnly}, {u"afterzero", kTitleOnly},
        {u"llll", kLocationOnly}, {u"memo", kMemoOnly},
        {u"emo", kAll},           {u"zero", kAll},
    };
    for (const Case& c : cases) {
        const FindMatcher matcher(codePage, c.text, c.fields);
        EXPECT_EQ(matcher.MayMatch(stored), matcher.Matches(decoded)) << Utf16ToUtf8(c.text);
    }
    // A body that ends inside a field is left to the decoding, which fails.
    for (std::size_t cut = 0; cut < stored.size(); ++cut) {
        const std::span<const std::uint8_t> part = std::span(stored).first(cut);
        if (!DecodeRecord(kItemSchema, part, decoded, codePage)) {
            EXPECT_TRUE(FindMatcher(codePage, u"zz", kAll).MayMatch(part)) << "cut at " << cut;
        }
    }
}

}  // namespace
}  // namespace dz
