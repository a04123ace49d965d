#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dz {

// A committed item's memo ends with an optional icon tag "<icn#005>" and a
// colour tag "<col#003>": the prefix, three decimal digits and ">". The tags
// stay in the stored memo; whoever shows the memo leaves them out.
inline constexpr std::u16string_view kIconTagPrefix = u"<icn#";
inline constexpr std::u16string_view kColorTagPrefix = u"<col#";
inline constexpr std::size_t kMemoTagLength = 9;

struct MemoTags {
    int color = 0;  // colour category; 0 without a colour tag
    int icon = -1;  // icon number; -1 without an icon tag
};

// Reads the colour tag that ends the memo, then the icon tag that ends what
// is left. Only a tag's prefix is checked; its number is read from the
// leading digits of the three characters after it.
MemoTags ReadMemoTags(std::u16string_view memo);

// The same, cutting the tags it reads off the end of `memo`.
MemoTags TakeMemoTags(std::u16string_view& memo);

// The item icons are numbered 0..31.
inline constexpr int kIconCount = 32;

// `text` followed by the icon tag, when `icon` is one of the icons, and the
// colour tag, which is always written.
std::u16string MemoWithTags(std::u16string_view text, int icon, int color);

}  // namespace dz
