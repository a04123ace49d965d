/*
 * Finds, cuts and appends the icon and colour tags kept at the end of a memo. Reading cuts the
 * colour tag first and then looks for the icon tag before it, which is the reverse of the order in
 * which MemoWithTags appends them.
 */
#include "store/memo_tags.h"

#include <cstdio>

namespace dz {

namespace {

int LeadingDigits(std::u16string_view digits)
{
    int number = 0;
    for (const char16_t digit : digits) {
        // Reading stops at the first character that is not a digit, so "<col#7x9>" gives 7 and
        // "<col#abc>" gives 0.
        if (digit < u'0' || digit > u'9') break;
        number = number * 10 + (digit - u'0');
    }
    return number;
}

constexpr std::size_t kTagDigits = 3;

// The number of the tag with this prefix that ends `text`, which then loses
// the tag; `missing` when the text does not end with such a tag.
int TakeTrailingTag(std::u16string_view& text, std::u16string_view prefix, int missing)
{
    if (text.size() < kMemoTagLength) return missing;
    const std::u16string_view tag = text.substr(text.size() - kMemoTagLength);
    if (!tag.starts_with(prefix)) return missing;
    text.remove_suffix(kMemoTagLength);
    return LeadingDigits(tag.substr(prefix.size(), kTagDigits));
}

}  // namespace

MemoTags ReadMemoTags(std::u16string_view memo) { return TakeMemoTags(memo); }

MemoTags TakeMemoTags(std::u16string_view& memo)
{
    MemoTags tags;
    tags.color = TakeTrailingTag(memo, kColorTagPrefix, 0);
    tags.icon = TakeTrailingTag(memo, kIconTagPrefix, -1);
    return tags;
}

std::u16string MemoWithTags(std::u16string_view text, int icon, int color)
{
    std::u16string memo(text);
    const auto appendTag = [&memo](std::u16string_view prefix, int number) {
        char digits[16];
        // %03d pads to three digits, so colour 3 appends "<col#003>": nine characters, as
        // kMemoTagLength expects.
        std::snprintf(digits, sizeof digits, "%03d>", number);
        memo += prefix;
        for (const char* c = digits; *c != 0; ++c) memo += static_cast<char16_t>(*c);
    };
    // An icon outside 0..31, such as the -1 that means none, writes no icon tag.
    if (icon >= 0 && icon < kIconCount) appendTag(kIconTagPrefix, icon);
    appendTag(kColorTagPrefix, color);
    return memo;
}

}  // namespace dz
