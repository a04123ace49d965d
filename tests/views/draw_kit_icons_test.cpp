/*
 * Checks how DrawKit finds, loads and draws its numbered icon bitmaps. Files are looked for in a
 * PAICON folder beside the program path recorded in settings, then beside the running program.
 * Pure green pixels show the background, and a fallback picture stands in for missing or
 * unreadable files. Numbers outside 0 to 31 draw nothing, and the icon side grows with the font
 * scale. Each test writes BMP files into its own temporary folder. LoadedView loads them, prepares
 * a surface and fills it with the background, so any pixel other than kIconBack was drawn by an
 * icon.
 */
#include "views/draw_kit.h"

#include "fakes/temp_folder.h"
#include "program/pictures.h"
#include "views/draw_kit_fixture.h"
#include "views/pixel_probe.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace dz {
namespace {

// The background every test sets; any other pixel on a view was drawn by an icon.
constexpr ColorRef kIconBack = 0x123456;
// Opaque pure green in Qt's ARGB form, the colour that draws as background.
constexpr QRgb kKey = 0xFF00FF00;

QImage SolidBitmap(QRgb color, int size = kIconSize)
{
    QImage bitmap(size, size, QImage::Format_RGB32);
    bitmap.fill(color);
    return bitmap;
}

// Each pixel of the 12 × 12 square at (x, y) against the bitmap's own.
void ExpectSquareShows(const Surface& surface, int x, int y, const QImage& bitmap)
{
    for (int row = 0; row < kIconSize; ++row) {
        for (int column = 0; column < kIconSize; ++column)
            ASSERT_EQ(surface.PixelAt(x + column, y + row), ToColorRef(bitmap.pixel(column, row)))
                << column << "," << row;
    }
}

class DrawKitIconsTest : public DrawKitFixture {
protected:
    DrawKitIconsTest()
    {
        QDir().mkpath(InFolder("bin/PAICON"));
        settings.ExecuteName = folder.WidePathOf("bin/duzarodivaz");
        // Set after the fixture's kit is built; the kit reads these settings when loading and
        // preparing.
        settings.BackColor = static_cast<std::int32_t>(kIconBack);
    }

    void WriteIcon(int number, const QImage& bitmap)
    {
        // The file name the kit expects: ICON, the number, then .BMP.
        ASSERT_TRUE(bitmap.save(InFolder("bin/PAICON/ICON" + std::to_string(number) + ".BMP"), "BMP"));
    }

    // A fresh background-coloured view with the kit loaded.
    Surface LoadedView()
    {
        // ExecuteName is read here, so a test that changes it must do so before calling
        // LoadedView.
        kit.LoadIconBitmaps();
        Surface view(40, 40);
        kit.PrepareDrawKit(view);
        view.FillBox(QRect(0, 0, 40, 40));
        return view;
    }

    QString InFolder(const std::string& name) const { return QString::fromStdString(folder.PathOf(name)); }

    TempFolder folder;
};

TEST_F(DrawKitIconsTest, IconFilesLieInPaiconBesideTheProgram)
{
    struct Case {
        QString program;
        int number;
        QString path;
    };
    // The folder is the path up to its last '/'; a bare name or an empty path gives an empty
    // result, so no file is looked for.
    const std::vector<Case> cases = {
        {"/opt/dz/duzarodivaz", 0, "/opt/dz/PAICON/ICON0.BMP"},
        {"/opt/dz/duzarodivaz", 31, "/opt/dz/PAICON/ICON31.BMP"},
        {"/duzarodivaz", 7, "/PAICON/ICON7.BMP"},
        {"/opt/dz/", 12, "/opt/dz/PAICON/ICON12.BMP"},
        {"duzarodivaz", 1, ""},
        {"", 1, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(IconFilePath(c.program, c.number), c.path) << c.program.toStdString();
}

TEST_F(DrawKitIconsTest, EachIconComesFromItsNumberedFile)
{
    const std::vector<std::pair<int, QRgb>> icons = {{0, 0xFFFF0000}, {7, 0xFF0000FF}, {31, 0xFF808000}};
    for (const auto& [number, color] : icons) WriteIcon(number, SolidBitmap(color));
    Surface view = LoadedView();
    for (const auto& [number, color] : icons) {
        ASSERT_NE(kit.Icons().Icon(number), nullptr) << number;
        kit.DrawIcon(view, number, 5, 9);
        ExpectSquareShows(view, 5, 9, SolidBitmap(color));
    }
    // All three icons land on the same spot, so only that 12 × 12 square differs from the
    // background.
    EXPECT_EQ(BoundsOfPixelsOtherThan(view, kIconBack), QRect(5, 9, 12, 12));
}

// After a move or a reinstall the recorded program file is gone; the icons
// beside the running program stand in for the ones missing there.
TEST_F(DrawKitIconsTest, IconsMissingBesideTheRecordedProgramComeFromBesideTheRunningOne)
{
    QDir().mkpath(InFolder("new/PAICON"));
    WriteIcon(1, SolidBitmap(0xFFFF0000));
    for (const int number : {1, 2}) {
        ASSERT_TRUE(SolidBitmap(0xFF0000FF).save(InFolder("new/PAICON/ICON" + std::to_string(number) + ".BMP"), "BMP"));
    }
    IconBitmaps icons;
    // First the recorded program's path, then the running program's.
    icons.Load(InFolder("bin/duzarodivaz"), InFolder("new/duzarodivaz"));
    ASSERT_NE(icons.Icon(1), nullptr);
    ASSERT_NE(icons.Icon(2), nullptr);
    EXPECT_EQ(icons.Icon(1)->pixel(0, 0), 0xFFFF0000);  // the recorded place comes first
    EXPECT_EQ(icons.Icon(2)->pixel(0, 0), 0xFF0000FF);
    // Icon 3 is in neither folder.
    EXPECT_EQ(icons.Icon(3), nullptr);

    // A new Load drops what the previous one found.
    icons.Load(InFolder("gone/duzarodivaz"), QString());
    EXPECT_EQ(icons.Icon(2), nullptr);
}

TEST_F(DrawKitIconsTest, PureGreenPixelsShowTheBackground)
{
    // A checkerboard: half of the 144 pixels are the key, leaving 72 drawn; 0xFFE00000 reads back
    // as ColorRef 0x0000E0.
    QImage bitmap = SolidBitmap(0xFFE00000);
    for (int row = 0; row < kIconSize; ++row) {
        for (int column = 0; column < kIconSize; ++column) {
            if ((row + column) % 2 == 0) bitmap.setPixel(column, row, kKey);
        }
    }
    WriteIcon(4, bitmap);
    Surface view = LoadedView();
    kit.DrawIcon(view, 4, 10, 3);
    for (int row = 0; row < kIconSize; ++row) {
        for (int column = 0; column < kIconSize; ++column) {
            const ColorRef expected = (row + column) % 2 == 0 ? kIconBack : 0x0000E0;
            ASSERT_EQ(view.PixelAt(10 + column, 3 + row), expected) << column << "," << row;
        }
    }
    EXPECT_EQ(CountPixels(view, 0x0000E0), 72);
}

TEST_F(DrawKitIconsTest, AMissingOrUnreadableFileDrawsTheFallback)
{
    // Bytes that are not a BMP, so icon 6 fails to load just as icon 5's missing file does.
    QFile garbage(InFolder("bin/PAICON/ICON6.BMP"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a bitmap");
    garbage.close();

    Surface view = LoadedView();
    const QImage fallback = FallbackPicture().toImage();
    for (const int number : {5, 6}) {
        EXPECT_EQ(kit.Icons().Icon(number), nullptr) << number;
        kit.DrawIcon(view, number, 20, 2);
        ExpectSquareShows(view, 20, 2, fallback);
    }
    // A red question mark on white.
    EXPECT_EQ(view.PixelAt(20, 2), kWhite);
    // A pixel inside the square that must fall on the red mark.
    const QColor mark = ToQColor(view.PixelAt(24, 3));
    EXPECT_GT(mark.red(), 160);
    EXPECT_LT(mark.green(), 60);
    EXPECT_LT(mark.blue(), 60);
}

TEST_F(DrawKitIconsTest, WithoutAProgramFolderEveryIconIsTheFallback)
{
    WriteIcon(2, SolidBitmap(0xFF0000FF));
    // An empty path and a name without '/' both give no folder, so the file written for icon 2 is
    // never found.
    for (const std::u16string& program : {std::u16string(), std::u16string(u"duzarodivaz")}) {
        settings.ExecuteName = program;
        Surface view = LoadedView();
        EXPECT_EQ(kit.Icons().Icon(2), nullptr);
        kit.DrawIcon(view, 2, 0, 0);
        ExpectSquareShows(view, 0, 0, FallbackPicture().toImage());
    }
}

TEST_F(DrawKitIconsTest, NumbersOutsideTheRangeDrawNothing)
{
    // ICON32.BMP exists, but 32 is past the range, so it is not loaded.
    WriteIcon(32, SolidBitmap(0xFF0000FF));
    Surface view = LoadedView();
    const QImage before = view.Image().copy();
    for (const int number : {-1, 32, 33, 100, -32}) {
        EXPECT_EQ(kit.Icons().Icon(number), nullptr) << number;
        kit.DrawIcon(view, number, 4, 4);
        EXPECT_EQ(view.Image(), before) << number;
    }
}

TEST_F(DrawKitIconsTest, OnlyTwelveByTwelvePixelsAreCopied)
{
    // A 16 × 16 bitmap; only its top-left 12 × 12 is drawn.
    WriteIcon(9, SolidBitmap(0xFF0000FF, 16));
    Surface view = LoadedView();
    kit.DrawIcon(view, 9, 3, 3);
    EXPECT_EQ(BoundsOfPixelsOtherThan(view, kIconBack), QRect(3, 3, 12, 12));
}

// At the pocket size (at any zoom) an icon is 12 × 12; in a wider window it
// grows with the fonts' scale, pixel by pixel, and so does the room a text
// leaves for it.
TEST_F(DrawKitIconsTest, IconsGrowWithTheFontsBeyondThePocketScreen)
{
    struct Case {
        int clientWidth;
        FontScale scale;
        int side;
    };
    // The side is 12 times the zoom and the ratio once the width passes 240: 1024 at 150% gives
    // 18, and 1920 at ratio 2 gives 24. At 240, or at 100% and ratio 1, it stays 12.
    const std::vector<Case> cases = {
        {240, {1.0, 100}, 12},  {240, {1.0, 200}, 12},  {1024, {1.0, 100}, 12},
        {1024, {1.0, 150}, 18}, {1024, {1.0, 200}, 24}, {1920, {2.0, 100}, 24},
    };
    // Blue with a red top-left quarter; CountPixels below counts the red, which must stay exactly
    // a quarter of the grown square, e.g. 18 × 18 / 4 = 81.
    QImage quartered = SolidBitmap(0xFF0000FF);
    for (int row = 0; row < kIconSize / 2; ++row)
        for (int column = 0; column < kIconSize / 2; ++column) quartered.setPixel(column, row, 0xFFFF0000);
    WriteIcon(8, quartered);
    for (const Case& c : cases) {
        Surface view = LoadedView();
        kit.CreateFonts(view, c.clientWidth, c.scale);
        kit.DrawIcon(view, 8, 2, 3);
        EXPECT_EQ(kit.IconSize(), c.side) << c.clientWidth << " " << c.scale.zoomPercent;
        EXPECT_EQ(BoundsOfPixelsOtherThan(view, kIconBack), QRect(2, 3, c.side, c.side)) << c.clientWidth;
        EXPECT_EQ(CountPixels(view, 0x0000FF), c.side * c.side / 4) << c.clientWidth;
        // IconSpan scales a width by side / 12: at 18, 14 becomes 21.
        EXPECT_EQ(kit.IconSpan(14), 14 * c.side / kIconSize);
    }
}

TEST_F(DrawKitIconsTest, NothingIsDrawnBeforeTheBitmapsAreLoaded)
{
    Surface view(40, 40);
    const QImage before = view.Image().copy();
    // Without LoadIconBitmaps there is not even the fallback, so nothing is drawn.
    kit.DrawIcon(view, 0, 0, 0);
    EXPECT_EQ(view.Image(), before);
}

}  // namespace
}  // namespace dz
