#pragma once

#include "pixel_image.h"

#include <string_view>

namespace dz {

// Shown in place of an icon whose file is missing: a red question mark on
// white. It is opaque, so it has no '.' background.
inline constexpr std::string_view kFallbackPicture[] = {
    "WWWWWWWWWWWW",
    "WWWWRRRRWWWW",
    "WWWRRWWRRWWW",
    "WWWRRWWRRWWW",
    "WWWWWWWRRWWW",
    "WWWWWWRRWWWW",
    "WWWWWRRWWWWW",
    "WWWWWRRWWWWW",
    "WWWWWWWWWWWW",
    "WWWWWRRWWWWW",
    "WWWWWRRWWWWW",
    "WWWWWWWWWWWW",
};

static_assert(HasSize(kFallbackPicture, 12, 12));

}  // namespace dz
