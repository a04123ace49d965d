/*
 * Converts between UTF-16 and UTF-8 by decoding one code point at a time and encoding it again
 * with AppendUtf8 or AppendUtf16. Malformed input never stops a conversion: an unpaired surrogate,
 * a bad lead byte, a truncated or overlong sequence, or a value above U+10FFFF becomes U+FFFD, and
 * decoding goes on.
 */
#include "calendar/unicode_text.h"

namespace dz {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& text, char32_t code)
{
    if (code < 0x80) {
        text.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        // Two bytes carry 11 bits; for example, U+00E9 gives C3 A9.
        text.push_back(static_cast<char>(0xC0 | code >> 6));
        text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        text.push_back(static_cast<char>(0xE0 | code >> 12));
        text.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xF0 | code >> 18));
        text.push_back(static_cast<char>(0x80 | (code >> 12 & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

void AppendUtf16(std::u16string& text, char32_t code)
{
    if (code < 0x10000) {
        text.push_back(static_cast<char16_t>(code));
        return;
    }
    // Taking away 0x10000 leaves 20 bits split ten and ten; for example, U+1F600 gives D83D DE00.
    code -= 0x10000;
    text.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
    text.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
}

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The length of the sequence a lead byte opens, 0 for a byte that cannot
// open one.
int SequenceLength(unsigned char lead)
{
    if (lead < 0x80) return 1;
    // C0 and C1 could only start overlong forms of ASCII, and leads above F4 would go past
    // U+10FFFF, so these get length 0.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

std::string Utf16ToUtf8(std::u16string_view text)
{
    std::string utf8;
    utf8.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // Only a high surrogate directly followed by a low one forms a pair; either half on its
        // own falls to the replacement branch.
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            AppendUtf8(utf8, 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            AppendUtf8(utf8, kReplacement);
        } else {
            AppendUtf8(utf8, unit);
        }
    }
    return utf8;
}

std::u16string Utf8ToUtf16(std::string_view text)
{
    std::u16string utf16;
    utf16.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = SequenceLength(lead);
        // The mask keeps the payload bits of the lead byte: for length 2, 0x7F >> 2 = 0x1F keeps
        // five bits.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        // Checking the length first means the continuation loop never reads past the end of the
        // text.
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            code = code << 6 | (next & 0x3F);
        }
        // These are the smallest values each length may encode, and anything below is overlong;
        // entry 0 is never read, since a length of 0 has already made valid false.
        const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        valid =
            valid && code >= smallest[length] && code <= 0x10FFFF && !IsHighSurrogate(code) && !IsLowSurrogate(code);
        AppendUtf16(utf16, valid ? code : kReplacement);
        // On failure only the lead byte is used up, so each byte of a broken sequence is read
        // again as a possible lead and may give its own U+FFFD.
        i += valid ? static_cast<std::size_t>(length) : 1;
    }
    return utf16;
}

}  // namespace dz
