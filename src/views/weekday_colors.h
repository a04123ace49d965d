#pragma once

#include "views/color_ref.h"

namespace dz {

// The small calendars' Sunday and Saturday, light red and light blue.
inline constexpr ColorRef kSundayColor = 0x5055FF;
inline constexpr ColorRef kSaturdayColor = 0xFF5550;

}  // namespace dz
