/*
 * Checks which colours a DrawKit puts on a Surface. PrepareDrawKit selects the background brush,
 * the line pen and the text colour. Separate calls select the gray brush, a colour for each item
 * category and the static brush. A second PrepareDrawKit keeps the objects it made,
 * ResetDrawKitColors rebuilds them, and after ReleaseDrawKit selection changes nothing. Colours
 * are read back by drawing: FillColour fills a small box with the current brush, TextBackground
 * draws an opaque blank, and each reads one pixel.
 */
#include "views/draw_kit.h"

#include "views/draw_kit_fixture.h"
#include "views/pixel_probe.h"

#include <QGuiApplication>
#include <QPalette>

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace dz {
namespace {

// What the surface's current brush fills with.
ColorRef FillColour(Surface& surface)
{
    surface.FillBox(QRect(0, 0, 4, 4));
    // Pixel (1, 1) lies inside the 4 × 4 box, clear of its edges.
    return surface.PixelAt(1, 1);
}

// What opaque text is backed with: a blank drawn on the black part.
ColorRef TextBackground(Surface& surface)
{
    surface.SetBackgroundMode(BackgroundMode::Opaque);
    // A blank has no ink, so the pixel read next to it shows only the colour opaque text is backed
    // with.
    surface.DrawTextAt(10, 10, QStringLiteral(" "));
    return surface.PixelAt(10, 11);
}

class DrawKitColorsTest : public DrawKitFixture {
protected:
    Surface surface{40, 40};
};

TEST_F(DrawKitColorsTest, BrushesAndBackgroundColoursFollowTheSettingsAndCategories)
{
    enum class Pick { Background, Gray, Item };
    struct Case {
        const char* what;
        std::int32_t backColor;
        std::int32_t grayColor;
        Pick pick;
        ColorCategory category;
        ColorRef fill;
        ColorRef textBackground;
    };
    // A zero BackColor or GrayColor means the default, white or C0C0C0. Categories 2 to 7 have
    // fixed colours; 0 and values outside 1 to 7, negative or large, give white whatever the
    // settings. Category 1 is the only case where fill and text background differ: the fill
    // follows GrayColor (0x808080) while the text background stays C0C0C0. Values are ColorRefs
    // with red in the low byte, as "light red" 0x5055FF shows.
    const std::vector<Case> cases = {
        {"BackColor 0 is white", 0, 0, Pick::Background, 0, 0xFFFFFF, 0xFFFFFF},
        {"BackColor set", 0x123456, 0, Pick::Background, 0, 0x123456, 0x123456},
        {"GrayColor 0 is C0C0C0", 0, 0, Pick::Gray, 0, 0xC0C0C0, 0xC0C0C0},
        {"GrayColor set", 0, 0x808080, Pick::Gray, 0, 0x808080, 0x808080},
        {"gray category, default gray", 0, 0, Pick::Item, 1, 0xC0C0C0, 0xC0C0C0},
        {"gray category fills with GrayColor, backs with C0C0C0", 0x123456, 0x808080, Pick::Item, 1, 0x808080,
         0xC0C0C0},
        {"category 0 is white", 0x123456, 0x808080, Pick::Item, 0, 0xFFFFFF, 0xFFFFFF},
        {"category -1 is white", 0x123456, 0x808080, Pick::Item, -1, 0xFFFFFF, 0xFFFFFF},
        {"category 8 is white", 0x123456, 0x808080, Pick::Item, 8, 0xFFFFFF, 0xFFFFFF},
        {"category 100 is white", 0x123456, 0x808080, Pick::Item, 100, 0xFFFFFF, 0xFFFFFF},
        {"light blue", 0x123456, 0x808080, Pick::Item, 2, 0xFF5550, 0xFF5550},
        {"light red", 0x123456, 0x808080, Pick::Item, 3, 0x5055FF, 0x5055FF},
        {"yellow", 0x123456, 0x808080, Pick::Item, 4, 0x00C8FF, 0x00C8FF},
        {"light green", 0x123456, 0x808080, Pick::Item, 5, 0x91FF8C, 0x91FF8C},
        {"orange", 0x123456, 0x808080, Pick::Item, 6, 0x0096FF, 0x0096FF},
        {"brown", 0x123456, 0x808080, Pick::Item, 7, 0x5078D2, 0x5078D2},
    };
    for (const Case& c : cases) {
        Settings colours;
        colours.BackColor = c.backColor;
        colours.GrayColor = c.grayColor;
        // A fresh kit and surface for every case, so nothing selected in an earlier case can leak
        // into this one.
        DrawKit colourKit(colours);
        Surface drawn(40, 40);
        colourKit.PrepareDrawKit(drawn);
        if (c.pick == Pick::Item)
            colourKit.SelectItemColor(drawn, c.category);
        else
            colourKit.SelectBackgroundBrush(drawn, c.pick == Pick::Gray);
        EXPECT_EQ(FillColour(drawn), c.fill) << c.what;
        EXPECT_EQ(TextBackground(drawn), c.textBackground) << c.what;
    }
}

TEST_F(DrawKitColorsTest, PreparingSelectsTheBackgroundBrushTheLinePenAndTheTextColour)
{
    settings.BackColor = 0x123456;
    settings.LineColor = 0x0000FF;
    settings.TextColor = 0x00C8FF;
    kit.PrepareDrawKit(surface);
    // PrepareDrawKit alone gives both the background brush and the same colour behind opaque text.
    EXPECT_EQ(FillColour(surface), 0x123456u);
    EXPECT_EQ(TextBackground(surface), 0x123456u);

    surface.DrawLine({0, 20}, {40, 20});
    // The last column of a line from x 0 to 40 across a surface 40 wide.
    EXPECT_EQ(surface.PixelAt(39, 20), 0x0000FFu);

    surface.SetBackgroundMode(BackgroundMode::Transparent);
    surface.DrawTextAt(0, 24, QStringLiteral("WM"));
    // In transparent mode only glyph pixels change; more than five in the text colour shows it was
    // used, without depending on the exact font.
    EXPECT_GT(CountPixels(surface, 0x00C8FF), 5);
}

TEST_F(DrawKitColorsTest, StoredBlackIsBlackForTextAndLines)
{
    // With default settings stored colours are zero, which must draw true black; on white, every
    // black pixel is a drawn one, so the line covers all 40 columns of row 30.
    Surface white = PlainSurface(40, 40, kWhite);
    kit.PrepareDrawKit(white);
    white.DrawLine({0, 30}, {40, 30});
    EXPECT_EQ(CountPixels(white, kBlack), 40);
    white.SetBackgroundMode(BackgroundMode::Transparent);
    white.DrawTextAt(0, 0, QStringLiteral("WM"));
    EXPECT_GT(CountPixels(white, kBlack), 45);
}

TEST_F(DrawKitColorsTest, ObjectsAreMadeOnceAndResetPicksUpChangedColours)
{
    settings.LineColor = 0x0000FF;
    settings.BackColor = 0x123456;
    kit.PrepareDrawKit(surface);

    settings.LineColor = 0xFF0000;
    settings.BackColor = 0x654321;
    settings.TextColor = 0x00FF00;
    // This second PrepareDrawKit keeps the pen and brush made by the first, so the changed
    // settings don't show yet.
    kit.PrepareDrawKit(surface);
    surface.DrawLine({0, 20}, {40, 20});
    EXPECT_EQ(surface.PixelAt(5, 20), 0x0000FFu);
    EXPECT_EQ(FillColour(surface), 0x123456u);

    // Rebuilds the pen, brush and text colour from the current settings.
    kit.ResetDrawKitColors(surface);
    surface.DrawLine({0, 22}, {40, 22});
    EXPECT_EQ(surface.PixelAt(5, 22), 0xFF0000u);
    EXPECT_EQ(FillColour(surface), 0x654321u);
    surface.SetBackgroundMode(BackgroundMode::Transparent);
    surface.DrawTextAt(0, 24, QStringLiteral("WM"));
    EXPECT_GT(CountPixels(surface, 0x00FF00), 5);
}

TEST_F(DrawKitColorsTest, TheStaticBrushIsThePalettesWindowColour)
{
    // Read from the application palette that the fixture's application owns, for comparison with
    // what the kit selects.
    const ColorRef window = ToColorRef(QGuiApplication::palette().color(QPalette::Window).rgb());
    kit.PrepareDrawKit(surface);
    kit.SelectStaticBrush(surface);
    EXPECT_EQ(FillColour(surface), window);
    EXPECT_EQ(TextBackground(surface), window);
}

TEST_F(DrawKitColorsTest, ReleasingDropsTheSurfaceAndLeavesNothingToSelect)
{
    settings.BackColor = 0x123456;
    // Held in an optional so ReleaseDrawKit can destroy the buffer and leave it empty.
    std::optional<Surface> backBuffer(std::in_place, 40, 40);
    kit.CreateSystemFont();
    kit.LoadIconBitmaps();
    kit.PrepareDrawKit(*backBuffer);
    kit.ReleaseDrawKit(backBuffer);
    EXPECT_FALSE(backBuffer.has_value());
    // Releasing also drops the loaded icons, the fallback included.
    EXPECT_EQ(kit.Icons().Fallback(), nullptr);

    // After release the kit's select calls leave this hand-chosen brush and pen in place;
    // SelectItemColor still sets the text background, to category 5's 0x91FF8C.
    surface.Select(Brush{0x00C8FF});
    surface.Select(Pen{0x0000FF});
    kit.SelectBackgroundBrush(surface, false);
    kit.SelectLinePen(surface);
    kit.SelectItemColor(surface, 5);
    EXPECT_EQ(FillColour(surface), 0x00C8FFu);
    EXPECT_EQ(TextBackground(surface), 0x91FF8Cu);
    surface.DrawLine({0, 30}, {40, 30});
    EXPECT_EQ(surface.PixelAt(0, 30), 0x0000FFu);

    const QImage before = surface.Image().copy();
    // With no bitmaps left, not even the fallback, drawing an icon leaves the image unchanged.
    kit.DrawIcon(surface, 3, 20, 20);
    EXPECT_EQ(surface.Image(), before);
}

TEST_F(DrawKitColorsTest, EachKitHasItsOwnDayColourTable)
{
    DrawKit other(settings);
    // A new kit's table has 35 entries, all zero.
    ASSERT_EQ(kit.DayColorTable().size(), 35u);
    for (const ColorCategory entry : kit.DayColorTable()) EXPECT_EQ(entry, 0);
    kit.DayColorTable()[34] = 5;
    kit.DayColorTable()[0] = 1;
    // Writes through kit don't show in other, so each kit owns its own storage; the const overload
    // reads that same storage.
    EXPECT_EQ(other.DayColorTable()[34], 0);
    EXPECT_EQ(other.DayColorTable()[0], 0);
    EXPECT_EQ(std::as_const(kit).DayColorTable()[34], 5);
}

}  // namespace
}  // namespace dz
