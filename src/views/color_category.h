#pragma once

#include "views/color_ref.h"

#include <array>

namespace dz {

// The colour of an item, 0..7, as its record carries it. 0 is none; the
// list rows use -1 for "no item", which draws as none.
using ColorCategory = int;

inline constexpr ColorCategory kNoColorCategory = 0;
inline constexpr ColorCategory kGrayCategory = 1;
inline constexpr ColorCategory kFirstFixedCategory = 2;
inline constexpr int kColorCategoryCount = 8;

inline constexpr ColorRef kDefaultGrayColor = 0xC0C0C0;
// Light blue and light red are also the colours of Saturday and Sunday.
inline constexpr ColorRef kLightBlue = 0xFF5550;
inline constexpr ColorRef kLightRed = 0x5055FF;
inline constexpr ColorRef kYellow = 0x00C8FF;
inline constexpr ColorRef kLightGreen = 0x91FF8C;
inline constexpr ColorRef kOrange = 0x0096FF;
inline constexpr ColorRef kBrown = 0x5078D2;

// The text background set with each category. From category 2 on it is also
// the colour of the category's brush; gray's brush follows the settings.
inline constexpr std::array<ColorRef, kColorCategoryCount> kCategoryBackgrounds = {
    kWhite, kDefaultGrayColor, kLightBlue, kLightRed, kYellow, kLightGreen, kOrange, kBrown};

// Any value outside 1..7 draws as none.
constexpr ColorCategory KnownCategory(int value)
{
    return value >= kGrayCategory && value < kColorCategoryCount ? value : kNoColorCategory;
}

}  // namespace dz
