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
        {{10, 20, 300, 400}, 20, 10, 300, 400},
        {{-15, -3, 300, 400}, 0, 0, 300, 400},
        {{10, 20, 300, 64}, 20, 10, 300, 64},
        {{10, 20, 300, 63}, 40, 40, 480, 240},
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

}  // namespace
}  // namespace dz
