/*
 * Small text helpers for date and time parsing: splitting on delimiters, reading leading digits
 * and widening ASCII.
 */
#include "calendar/text_pieces.h"

namespace dz {

namespace {

constexpr int NumberCeiling = 1'000'000;

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

std::optional<std::u16string_view> TakePiece(std::u16string_view& rest, std::u16string_view delimiters)
{
    const std::size_t start = rest.find_first_not_of(delimiters);
    if (start == std::u16string_view::npos) {
        rest = {};
        return std::nullopt;
    }
    rest.remove_prefix(start);
    const std::size_t end = rest.find_first_of(delimiters);
    const std::u16string_view piece = rest.substr(0, end);
    // Drops the piece and the one delimiter after it; when no delimiter follows, rest becomes
    // empty.
    rest.remove_prefix(end == std::u16string_view::npos ? rest.size() : end + 1);
    return piece;
}

int LeadingNumber(std::u16string_view text)
{
    int value = 0;
    for (const char16_t c : text) {
        if (!IsDigit(c)) break;
        // Once value reaches NumberCeiling, later digits are read but not added, so the result
        // stays at most 9,999,999.
        if (value < NumberCeiling) value = value * 10 + (c - u'0');
    }
    return value;
}

std::u16string WidenAscii(std::string_view text) { return std::u16string(text.begin(), text.end()); }

}  // namespace dz
