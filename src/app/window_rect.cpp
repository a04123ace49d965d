#include "app/window_rect.h"

#include "settings/settings.h"

#include <algorithm>

namespace dz {

void SaveWindowRect(Settings& settings, const WindowRect& rect)
{
    if (rect.height < 64) return;
    settings.WinTop = std::max(rect.top, 0);
    settings.WinLeft = std::max(rect.left, 0);
    settings.WinWidth = rect.width;
    settings.WinHight = rect.height;
}

}  // namespace dz
