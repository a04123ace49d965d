#pragma once

#include "qt/test_application.h"
#include "settings/settings.h"
#include "views/draw_kit.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace dz {

// A kit over settings of its own, as the program makes one.
class DrawKitFixture : public testing::Test {
protected:
    // The kit reads the application's palette, so the application comes
    // first, before any member.
    QApplication& application = TestApplication();
    Settings settings;
    DrawKit kit{settings};
};

}  // namespace dz
