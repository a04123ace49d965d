#pragma once

#include "qt/test_application.h"
#include "settings/settings.h"
#include "views/draw_kit.h"

#include <gtest/gtest.h>

namespace dz {

// A kit over settings of its own, as the program makes one.
class DrawKitFixture : public testing::Test {
protected:
    DrawKitFixture() { TestApplication(); }

    Settings settings;
    DrawKit kit{settings};
};

}  // namespace dz
