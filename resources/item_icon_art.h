/*
 * Gathers the 32 item icons into one table indexed by icon number, and checks when this header is
 * compiled that every icon has the same square size.
 */
#pragma once

#include "item_icons_0_to_15_art.h"
#include "item_icons_16_to_31_art.h"
#include "pixel_image.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace dz {

inline constexpr int kItemIconSize = 12;
// This is also the number of ICONn.BMP files that draw_pictures writes, from ICON0 to ICON31.
inline constexpr int kItemIconCount = 32;

// The icons an item can carry, by icon number; icon n is written as ICONn.BMP.
inline constexpr std::span<const std::string_view> kItemIcons[kItemIconCount] = {
    kMeetingIcon, kPhoneIcon, kMealIcon, kBirthdayIcon,
    kTravelIcon, kDoctorIcon, kCarIcon, kTrainIcon,
    kMailIcon, kStarIcon, kHeartIcon, kMusicIcon,
    kSportIcon, kShoppingIcon, kMoneyIcon, kHomeIcon,
    kOfficeIcon, kSchoolIcon, kPartyIcon, kCoffeeIcon,
    kAlarmIcon, kFlagIcon, kGiftIcon, kSunIcon,
    kUmbrellaIcon, kMedicineIcon, kComputerIcon, kCameraIcon,
    kKeyIcon, kHaircutIcon, kFlowerIcon, kWarningIcon,
};

// std::ranges::all_of is constexpr, so a single icon of the wrong size stops the build.
static_assert(std::ranges::all_of(kItemIcons, [](std::span<const std::string_view> rows) {
    return HasSize(rows, kItemIconSize, kItemIconSize);
}));

}  // namespace dz
