#pragma once

namespace dz {

struct Settings;

struct WindowRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Records the window's frame in the geometry settings. A window squashed
// below 64 pixels is not worth remembering; one dragged off the top or left
// edge is remembered at the edge.
void SaveWindowRect(Settings& settings, const WindowRect& rect);

}  // namespace dz
