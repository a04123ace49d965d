/*
 * Checks conversion between UTF-16 and the device code page through IconvCodePage, using both its
 * member functions and the free ToWide and ToMultiByte helpers. The helpers stop at the first NUL.
 * The buffered ToMultiByte writes only whole characters plus a terminator and returns -1 when
 * there is no room for that terminator. Undecodable bytes become U+FFFD, and characters with no
 * code page form become '?'. StripAmpersands removes every '&' from a label after cutting it to
 * MaxLabelLength.
 */
#include "calendar/text_convert.h"

#include "platform/iconv_code_page.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

namespace dz {
namespace {

// A byte string in the code page together with the UTF-16 text it must convert to and from.
struct Encoded {
    std::string_view bytes;
    std::u16string_view text;
};

// Note the split literals: a hex escape would otherwise swallow the next
// character when that is a hex digit.
// clang-format off
constexpr Encoded RoundTrips[] = {
    {"", u""},
    {"C:\\dz\\a~b", u"C:\\dz\\a~b"},                                  // 0x5C is a backslash, not a yen sign
    {"\x93\xfa\x96\x7b\x8c\xea", u"日本語"},
    {"\xb1\xd7\xb0\xd1", u"ｱﾗｰﾑ"},                                      // half-width katakana: one byte each
    {"\x81\x60", u"～"},                                               // the code page's own tilde mapping
    {"\x93\xfa\x95\x74\x82\xb2\x82\xc6(&D)", u"日付ごと(&D)"},
    {"09:30 \x89\xef\x8b\x63", u"09:30 会議"},
};
// clang-format on

TEST(TextConvertTest, DeviceTextRoundTrips)
{
    // Each row must convert both ways, so any row that decodes but does not encode back to the
    // same bytes fails.
    const IconvCodePage codePage;
    for (const Encoded& sample : RoundTrips) {
        EXPECT_EQ(ToWide(codePage, sample.bytes), sample.text) << sample.bytes;
        EXPECT_EQ(ToMultiByte(codePage, sample.text), sample.bytes) << sample.bytes;
    }
}

// All 128 ASCII values, NUL included, map one to one. The member functions carry the NUL through,
// unlike the free helpers tested further down.
TEST(TextConvertTest, AsciiIsTheSameInTheCodePageAndInUtf16)
{
    const IconvCodePage codePage;
    std::string bytes;
    std::u16string text;
    for (int character = 0; character < 0x80; ++character) {
        bytes += static_cast<char>(character);
        text += static_cast<char16_t>(character);
    }
    EXPECT_EQ(codePage.ToWide(bytes), text);
    EXPECT_EQ(codePage.ToMultiByte(text), bytes);
    // One character past ASCII goes through the converter, in either
    // direction.
    EXPECT_EQ(codePage.ToWide(bytes + "\x93\xfa"), text + u"日");
    EXPECT_EQ(codePage.ToMultiByte(text + u"日"), bytes + "\x93\xfa");
}

TEST(TextConvertTest, SingleAndDoubleByteCharacters)
{
    const IconvCodePage codePage;
    EXPECT_EQ(ToMultiByte(codePage, u"ｱ"), "\xb1");
    EXPECT_EQ(ToMultiByte(codePage, u"日"), "\x93\xfa");
    // A backslash stays the single byte 0x5C when encoded.
    EXPECT_EQ(ToMultiByte(codePage, u"\\"), "\\");
}

// Each byte that cannot start or complete a character becomes one U+FFFD, and decoding carries on
// with the next byte.
TEST(TextConvertTest, UndecodableBytesBecomeReplacementCharacters)
{
    const IconvCodePage codePage;
    // clang-format off
    const Encoded cases[] = {
        {"a\x81", u"a\uFFFD"},                    // lead byte cut off by the end
        {"\xff" "A", u"\uFFFDA"},                 // never a valid byte
        {"\x80\xa0\xfd", u"\uFFFD\uFFFD\uFFFD"},
        {"\x81\x20" "b", u"\uFFFD b"},            // lead byte with an ASCII trail
        {"\x85\x40\x93\xfa", u"\uFFFD@日"},       // unassigned pair, then text again
    };
    // clang-format on
    for (const Encoded& sample : cases) EXPECT_EQ(ToWide(codePage, sample.bytes), sample.text) << sample.bytes;
}

TEST(TextConvertTest, EveryBytePairDecodesToOneOrTwoCharacters)
{
    const IconvCodePage codePage;
    // The second byte runs from 1 to 255, so the pair is never cut short by a NUL. Any pair, valid
    // or not, must give one or two UTF-16 units.
    for (int first = 0; first < 256; ++first) {
        for (int second = 1; second < 256; ++second) {
            const std::array<char, 2> bytes{static_cast<char>(first), static_cast<char>(second)};
            const std::u16string text = codePage.ToWide(std::string_view(bytes.data(), bytes.size()));
            ASSERT_GE(text.size(), 1u) << first << " " << second;
            ASSERT_LE(text.size(), 2u) << first << " " << second;
        }
    }
}

// A character with no code page form becomes one '?', and a surrogate pair counts as a single
// character. An unpaired surrogate also becomes '?'.
TEST(TextConvertTest, MissingCharactersBecomeQuestionMarks)
{
    const IconvCodePage codePage;
    const struct {
        std::u16string_view text;
        std::string_view bytes;
    } cases[] = {
        {u"a\U0001F600b", "a?b"},                      // a surrogate pair is one character
        {u"caf\u00e9", "caf?"},   {u"\xD800x", "?x"},  // unpaired surrogates
        {u"x\xDC00", "x?"},       {u"x\xD800", "x?"},
    };
    for (const auto& sample : cases) EXPECT_EQ(ToMultiByte(codePage, sample.text), sample.bytes) << sample.bytes;
}

TEST(TextConvertTest, TextEndsAtTheFirstNul)
{
    const IconvCodePage codePage;
    // The free helpers stop at the first NUL, so the bytes after it are never converted.
    EXPECT_EQ(ToWide(codePage, std::string_view("ab\0\x93\xfa", 5)), u"ab");
    EXPECT_EQ(ToMultiByte(codePage, std::u16string_view(u"ab\0c", 4)), "ab");
    std::array<char, 8> buffer{};
    // Into a buffer, text that begins with NUL gives length 0 and a lone terminator.
    EXPECT_EQ(ToMultiByte(codePage, std::u16string_view(u"\0c", 2), buffer.data(), 8), 0);
    EXPECT_EQ(buffer[0], '\0');
}

TEST(TextConvertTest, TextsLongerThanOneConversionChunk)
{
    const IconvCodePage codePage;
    // 5000 characters encode to 10000 bytes, so a converter that dropped or repeated a chunk
    // boundary would fail here.
    const std::u16string text(5000, u'日');
    std::string bytes;
    for (int i = 0; i < 5000; ++i) bytes += "\x93\xfa";
    EXPECT_EQ(ToMultiByte(codePage, text), bytes);
    EXPECT_EQ(ToWide(codePage, bytes), text);
}

// Any byte still holding this marker after the call was never written, which shows that nothing is
// written past the terminator.
constexpr char Untouched = '\x7f';

// bufferSize counts the terminator, and written is what must precede it.
struct BufferCase {
    std::u16string_view text;
    int bufferSize;
    std::string_view written;
};

// "a日本" is 61 93FA 967B and "ｱ😀" is B1 '?': a cut falls before a character,
// never between its bytes.
// clang-format off
constexpr BufferCase BufferCases[] = {
    {u"a日本", 1, ""},    {u"a日本", 2, "a"},
    {u"a日本", 3, "a"},   {u"a日本", 4, "a\x93\xfa"},
    {u"a日本", 5, "a\x93\xfa"}, {u"a日本", 6, "a\x93\xfa\x96\x7b"},
    {u"a日本", 12, "a\x93\xfa\x96\x7b"},
    {u"ｱ\U0001F600", 2, "\xb1"}, {u"ｱ\U0001F600", 3, "\xb1?"},
    {u"", 1, ""},
};
// clang-format on

TEST(TextConvertTest, BufferedConversionCutsBetweenCharacters)
{
    const IconvCodePage codePage;
    for (const BufferCase& c : BufferCases) {
        std::array<char, 16> buffer;
        buffer.fill(Untouched);
        // With "a日本", size 3 holds only "a": the next character needs two bytes plus the
        // terminator, 1 + 2 + 1 = 4. Size 4 fits "a" and the first character, but the second needs
        // 6.
        const int length = ToMultiByte(codePage, c.text, buffer.data(), c.bufferSize);
        const std::string label = std::string(c.written) + " in " + std::to_string(c.bufferSize);
        ASSERT_EQ(length, static_cast<int>(c.written.size())) << label;
        EXPECT_EQ(std::string_view(buffer.data(), c.written.size()), c.written) << label;
        EXPECT_EQ(buffer[c.written.size()], '\0') << label;
        for (std::size_t i = c.written.size() + 1; i < buffer.size(); ++i) EXPECT_EQ(buffer[i], Untouched) << label;
    }
}

TEST(TextConvertTest, BufferWithoutRoomForTheTerminatorIsLeftAlone)
{
    const IconvCodePage codePage;
    char buffer = Untouched;
    // A size of 0 leaves no room even for the terminator, so the call returns -1 and leaves the
    // byte unwritten. A null buffer also gives -1.
    EXPECT_EQ(ToMultiByte(codePage, u"a", &buffer, 0), -1);
    EXPECT_EQ(buffer, Untouched);
    EXPECT_EQ(ToMultiByte(codePage, u"a", nullptr, 4), -1);
}

// Doubled ampersands are removed too, so "&&a&" becomes "a" rather than keeping a literal '&'.
TEST(StripAmpersandsTest, RemovesEveryAmpersand)
{
    const struct {
        std::u16string_view label;
        std::u16string_view visible;
    } cases[] = {
        {u"日付ごと(&D)", u"日付ごと(D)"},
        {u"&&a&", u"a"},
        {u"", u""},
        {u"OK", u"OK"},
    };
    for (const auto& c : cases) {
        std::u16string text(c.label);
        StripAmpersands(text);
        EXPECT_EQ(text, c.visible);
    }
}

TEST(StripAmpersandsTest, LongLabelsAreCutBeforeStripping)
{
    // The label is cut before stripping. The 'y' past the cut is dropped, even though removing the
    // ampersand first would have pulled it within MaxLabelLength characters.
    std::u16string text(MaxLabelLength - 1, u'x');
    text += u"&y";
    StripAmpersands(text);
    EXPECT_EQ(text, std::u16string(MaxLabelLength - 1, u'x'));
}

}  // namespace
}  // namespace dz
