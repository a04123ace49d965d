/*
 * Checks the conversion pair between UTF-16 and UTF-8. It covers round trips over ASCII, wide and
 * half-width Japanese text, multi-byte Latin, a surrogate pair and the replacement character, plus
 * fixed byte expectations. It also checks that malformed UTF-8 and lone surrogates become U+FFFD
 * instead of being dropped or passed through.
 */
#include "calendar/unicode_text.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

TEST(UnicodeText, RoundTripsEveryPlane)
{
    // The empty string is in the set so that a round trip of nothing must give back nothing.
    const std::u16string texts[] = {u"",      u"plain/path.adb", u"予定 ｽｹｼﾞｭｰﾙ", u"é\u00FF\u0800", u"\U0001F600 emoji",
                                    u"\uFFFD"};
    for (const std::u16string& text : texts) EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(text)), text);
}

TEST(UnicodeText, KnownBytes)
{
    EXPECT_EQ(Utf16ToUtf8(u"日"), "\xE6\x97\xA5");
    EXPECT_EQ(Utf16ToUtf8(u"\U0001F600"), "\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf8ToUtf16("\xEF\xBD\xB1"), u"ｱ");
}

TEST(UnicodeText, BrokenInputBecomesReplacementCharacters)
{
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"\xFF", u"\uFFFD"},                                // never a lead byte
        {"\xC3", u"\uFFFD"},                                // cut short at the end
        {"\xC3(", u"\uFFFD("},                              // not followed by a continuation
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"a\x80"
         "b",
         u"a\uFFFDb"},  // a stray continuation
    };
    // Overlong, surrogate and out-of-range sequences give one U+FFFD per byte (two, three and four
    // here). A lead byte cut short by an ASCII byte costs only one replacement and keeps the ASCII
    // byte.
    for (const Case& c : cases) EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16);
    // A high surrogate with no low half, and a low surrogate with no high half, each encode as the
    // three-byte UTF-8 form of U+FFFD at their own position.
    EXPECT_EQ(Utf16ToUtf8(u"\xD800x"), "\xEF\xBF\xBDx");
    EXPECT_EQ(Utf16ToUtf8(u"x\xDC00"), "x\xEF\xBF\xBD");
}

}  // namespace
}  // namespace dz
