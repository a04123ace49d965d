#pragma once

#include "views/month/render_month.h"

#include <optional>
#include <span>

namespace dz {

struct Settings;

struct WindowRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The window's smallest size, the pocket screen's client area.
inline constexpr int kPocketWidth = kFreshClientWidth;
inline constexpr int kPocketHeight = kFreshClientHeight;

// Records the window's place (its frame's top left corner) and its size
// (the client area's) in the geometry settings. A window squashed
// below 64 pixels is not worth remembering; one dragged off the top or left
// edge is remembered at the edge.
void SaveWindowRect(Settings& settings, const WindowRect& rect);

// The recorded place and size, when the size is at least the pocket size
// and the window lies wholly on the available area of one of the screens;
// otherwise the window opens at the pocket size where the desktop puts it.
std::optional<WindowRect> RecordedWindowRect(const Settings& settings, std::span<const WindowRect> screens);

}  // namespace dz
