/*
 * Checks the window's zoom: until one is chosen it follows the desktop font and stores nothing.
 * Key and menu steps rescale the fonts, the toolbar and the view layout at once. The choice is
 * stored in the "Zoom" setting and a new window picks it up. On the pocket screen the device sizes
 * hold whatever the zoom.
 */
#include "program/command_ids.h"
#include "shell_fixture.h"
#include "views/zoom.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace dz {
namespace {

using WindowZoomTest = ShellFixture;

// Reads the stored "Zoom" string from the fake backend. It is empty when no zoom has been chosen.
std::u16string StoredZoom(FakeSettingsBackend& backend)
{
    std::u16string text;
    backend.OpenKey();
    backend.ReadString("Zoom", text);
    backend.CloseKey();
    return text;
}

TEST_F(WindowZoomTest, UntilAZoomIsChosenTheFontsFollowTheDesktopText)
{
    const std::unique_ptr<MainWindow> window = MakeWindow();
    EXPECT_EQ(window->ZoomPercent(), DesktopZoom(QFontMetrics(QApplication::font()).height()));
    EXPECT_GE(window->ZoomPercent(), kPlainZoomPercent);

    const QFont desktopFont = QApplication::font();
    QFont larger = desktopFont;
    larger.setPixelSize(26);
    QApplication::setFont(larger);
    // The zoom is worked out again from the current application font, so it follows a font change
    // without a restart.
    EXPECT_EQ(window->ZoomPercent(), DesktopZoom(QFontMetrics(larger).height()));
    EXPECT_GE(window->ZoomPercent(), 200);
    QApplication::setFont(desktopFont);
    // Following the desktop stores nothing. Only a chosen zoom is kept.
    EXPECT_TRUE(StoredZoom(backend).empty());
}

// The keys and the menu step the zoom; it redraws at once and is kept for
// the next start.
TEST_F(WindowZoomTest, ZoomKeysScaleTheFontsAndTheToolbarAtOnceAndAreKept)
{
    const std::unique_ptr<MainWindow> window = MakeWindow();
    window->resize(1024, 700);
    window->OnCommand(cmd::PlainZoom);
    // The resize is applied later, so the test waits until the layout reports the new width.
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.screen.ClientWidth == 1024; }, 2000));
    EXPECT_EQ(program.kit.MidHeight(), 13);
    EXPECT_EQ(window->CommandBar()->iconSize(), QSize(16, 16));
    const int plainBar = program.screen.CommandBarHeight;

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Ctrl+= and Ctrl++ both step up. From plain the steps run 110 and 125, and Ctrl+- steps back
    // to 110.
    QTest::keyClick(window.get(), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(window->ZoomPercent(), 110);
    QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(window->ZoomPercent(), 125);
    QTest::keyClick(window.get(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(window->ZoomPercent(), 110);
    // Four more steps from 110 go 125, 150, 175 and 200.
    for (int i = 0; i < 4; ++i) window->OnCommand(cmd::ZoomIn);
    EXPECT_EQ(window->ZoomPercent(), 200);
    EXPECT_EQ(StoredZoom(backend), u"200");
    EXPECT_LE(program.kit.MidHeight(), 26);
    EXPECT_GE(program.kit.MidHeight(), 24);
    EXPECT_GE(window->CommandBar()->iconSize().width(), 29);
    EXPECT_GT(program.screen.CommandBarHeight, plainBar);
    // The views take the window height less the taller command bar.
    EXPECT_EQ(program.screen.ViewHeight, 700 - program.screen.CommandBarHeight);
    // The input screen's and the dialogs' text grows with the views'.
    const int desktopHeight = QFontMetrics(QApplication::font()).height();
    // The window font scales by 200 over the desktop zoom. The 3 pixels allow for rounding.
    EXPECT_GE(QFontMetrics(window->font()).height(), desktopHeight * 200 / DesktopZoom(desktopHeight) - 3);

    // A window made afterwards reads the stored 200.
    const std::unique_ptr<MainWindow> next = MakeWindow();
    EXPECT_EQ(next->ZoomPercent(), 200);
    QTest::keyClick(window.get(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(window->ZoomPercent(), kPlainZoomPercent);
    EXPECT_EQ(StoredZoom(backend), u"100");
    EXPECT_EQ(program.kit.MidHeight(), 13);
}

// On the pocket screen the device's own sizes hold whatever the zoom.
TEST_F(WindowZoomTest, ThePocketScreenKeepsItsFontsAndToolbar)
{
    const std::unique_ptr<MainWindow> window = MakeWindow();
    window->OnCommand(cmd::PlainZoom);
    const int plainBar = program.screen.CommandBarHeight;
    // Three steps from plain reach 150, yet the pocket client keeps a width of 240 and the plain
    // sizes.
    for (int i = 0; i < 3; ++i) window->OnCommand(cmd::ZoomIn);
    EXPECT_EQ(window->ZoomPercent(), 150);
    EXPECT_EQ(program.screen.ClientWidth, 240);
    EXPECT_EQ(program.kit.MidHeight(), 13);
    EXPECT_EQ(window->CommandBar()->iconSize(), QSize(16, 16));
    EXPECT_EQ(program.screen.CommandBarHeight, plainBar);
    EXPECT_EQ(window->font(), QApplication::font());
}

}  // namespace
}  // namespace dz
