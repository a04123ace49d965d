/*
 * Converts between the window's geometry and the four Win settings, checking sizes against the
 * pocket size and the screens.
 */
#include "app/window_rect.h"

#include "settings/settings.h"

#include <algorithm>

namespace dz {

void SaveWindowRect(Settings& settings, const WindowRect& rect)
{
    // For example, a height of 40 leaves the previous record untouched, while a left edge of -30
    // is stored as 0.
    if (rect.height < 64) return;
    settings.WinTop = std::max(rect.top, 0);
    settings.WinLeft = std::max(rect.left, 0);
    settings.WinWidth = rect.width;
    settings.WinHight = rect.height;
}

std::optional<WindowRect> RecordedWindowRect(const Settings& settings, std::span<const WindowRect> screens)
{
    const WindowRect rect{settings.WinLeft, settings.WinTop, settings.WinWidth, settings.WinHight};
    if (rect.width < kPocketWidth || rect.height < kPocketHeight) return std::nullopt;
    for (const WindowRect& screen : screens) {
        // The whole rectangle must fit within a single screen; a window straddling two screens is
        // refused even when the two together cover it.
        const bool inside = rect.left >= screen.left && rect.top >= screen.top &&
                            rect.left + rect.width <= screen.left + screen.width &&
                            rect.top + rect.height <= screen.top + screen.height;
        if (inside) return rect;
    }
    return std::nullopt;
}

}  // namespace dz
