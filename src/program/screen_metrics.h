#pragma once

namespace dz {

// The inputs of every screen layout, set by the main window's size handling.
struct ScreenMetrics {
    int ClientWidth = 240;
    int ViewHeight = 294;
    int CommandBarHeight = 0;
};

}  // namespace dz
