#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dz {

// The user's zoom of the fonts beyond the pocket screen, in percent.
inline constexpr int kMinZoomPercent = 50;
inline constexpr int kMaxZoomPercent = 400;
inline constexpr int kPlainZoomPercent = 100;

// The next larger (smaller) of the usual zoom steps; the ends stay put.
int ZoomedIn(int percent);
int ZoomedOut(int percent);

// The zoom at which the mid font is as tall as the desktop's own text, whose
// height in logical pixels is given: never below 100 %, nor beyond the
// largest zoom.
int DesktopZoom(int desktopTextHeight);

// A stored zoom as the text it is kept in; nothing for a text that is not a
// whole number from 50 to 400.
std::optional<int> ParseZoom(std::u16string_view text);
std::u16string ZoomText(int percent);

}  // namespace dz
