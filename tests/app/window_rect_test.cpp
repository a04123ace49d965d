#include "app/window_rect.h"
#include "settings/settings.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

TEST(SaveWindowRect, RecordsClampsOrIgnores)
{
    struct Case {
        WindowRect rect;
        int top, left, width, height;  // expected settings
    };
    // Defaults are top 40, left 40, width 480, height 240.
    const Case cases[] = {
        {{10, 20, 300, 400}, 20, 10, 300, 400}, {{-15, -3, 300, 400}, 0, 0, 300, 400},
        {{10, 20, 300, 64}, 20, 10, 300, 64},   {{10, 20, 300, 63}, 40, 40, 480, 240},
        {{-10, -20, 300, 0}, 40, 40, 480, 240},
    };
    for (const Case& c : cases) {
        Settings settings;
        SaveWindowRect(settings, c.rect);
        EXPECT_EQ(settings.WinTop, c.top);
        EXPECT_EQ(settings.WinLeft, c.left);
        EXPECT_EQ(settings.WinWidth, c.width);
        EXPECT_EQ(settings.WinHight, c.height);
    }
}

TEST(RecordedWindowRect, OnlyAWholeWindowOfAtLeastThePocketSizeOnAScreen)
{
    // A laptop screen with a panel at its top, and a second screen right of it.
    const WindowRect screens[] = {{0, 32, 1280, 768}, {1280, 0, 1920, 1080}};
    struct Case {
        WindowRect recorded;
        bool restored;
    };
    const Case cases[] = {
        {{100, 100, 240, 294}, true},   {{1300, 50, 1000, 800}, true},
        {{40, 40, 480, 240}, false},     // the settings' defaults: lower than the pocket size
        {{100, 100, 239, 400}, false},   // narrower than the pocket size
        {{100, 0, 240, 294}, false},     // under the panel
        {{1200, 100, 240, 294}, false},  // across both screens
        {{3000, 100, 240, 294}, false},  // on a screen that is gone
    };
    for (const Case& c : cases) {
        Settings settings;
        settings.WinLeft = c.recorded.left;
        settings.WinTop = c.recorded.top;
        settings.WinWidth = c.recorded.width;
        settings.WinHight = c.recorded.height;
        const std::optional<WindowRect> rect = RecordedWindowRect(settings, screens);
        EXPECT_EQ(rect.has_value(), c.restored) << c.recorded.left << "," << c.recorded.top;
        if (rect && c.restored) {
            EXPECT_EQ(rect->width, c.recorded.width);
        }
    }
}

}  // namespace
}  // namespace dz
