/*
 * Checks Surface, a drawing target over a Format_RGB32 QImage, against exact pixel counts: colour
 * conversion between ColorRef and Qt, size clamping, reads outside the image, CornerBox, fills,
 * rectangles, lines and polylines, XOR inversion and colour-keyed copying. Each test builds a
 * surface with PlainSurface, selects a Pen or a Brush where drawing needs one, draws, and checks
 * the result with CountPixels, BoundsOfPixelsOtherThan or PixelAt. ColorRef keeps red in the low
 * byte, as the conversion cases show, which is why kRed is 0x0000FF.
 */
#include "views/surface.h"

#include "qt/test_application.h"
#include "views/pixel_probe.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace dz {
namespace {

// Tests fill surfaces with this colour, so BoundsOfPixelsOtherThan(surface, kPaper) bounds
// whatever was drawn.
constexpr ColorRef kPaper = 0x123456;
constexpr ColorRef kRed = 0x0000FF;
constexpr ColorRef kBlue = 0xFF0000;

class SurfaceTest : public testing::Test {
protected:
    SurfaceTest() { TestApplication(); }

    // A surface of stripes and blocks, so that changes show on every colour.
    static Surface PatternedSurface()
    {
        // Blocks are filled in order, so later ones cover earlier ones: the last stripe crosses
        // the black block, bare paper and the green block.
        Surface surface = PlainSurface(24, 16, kPaper);
        const std::vector<std::pair<QRect, ColorRef>> blocks = {{QRect(0, 0, 8, 16), 0x000000},
                                                                {QRect(8, 0, 8, 8), 0xFFFFFF},
                                                                {QRect(16, 4, 8, 12), 0x91FF8C},
                                                                {QRect(2, 10, 20, 2), 0x5078D2}};
        for (const auto& [box, color] : blocks) {
            surface.Select(Brush{color});
            surface.FillBox(box);
        }
        return surface;
    }
};

TEST_F(SurfaceTest, ColorsConvertBetweenTheStoredOrderAndQt)
{
    struct Case {
        ColorRef stored;
        QColor qt;
    };
    // Read the cases byte by byte: 0x5078D2 has D2 = 210 red, 78 = 120 green and 50 = 80 blue, so
    // it matches QColor(210, 120, 80). Each case is converted both ways.
    const std::vector<Case> cases = {
        {0x000000, QColor(0, 0, 0)},     {0xFFFFFF, QColor(255, 255, 255)}, {0x0000FF, QColor(255, 0, 0)},
        {0x00FF00, QColor(0, 255, 0)},   {0xFF0000, QColor(0, 0, 255)},     {0x5055FF, QColor(255, 85, 80)},
        {0xFF5550, QColor(80, 85, 255)}, {0xC0C0C0, QColor(192, 192, 192)}, {0x5078D2, QColor(210, 120, 80)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToQColor(c.stored), c.qt) << std::hex << c.stored;
        EXPECT_EQ(ToColorRef(c.qt.rgb()), c.stored) << std::hex << c.stored;
    }
}

TEST_F(SurfaceTest, StartsBlackAndAtLeastOnePixelLarge)
{
    const Surface surface(5, 3);
    EXPECT_EQ(surface.Width(), 5);
    EXPECT_EQ(surface.Height(), 3);
    EXPECT_EQ(CountPixels(surface, kBlack), 15);
    EXPECT_EQ(surface.Image().format(), QImage::Format_RGB32);

    // Zero or negative sizes are raised to one pixel each way.
    const Surface empty(0, -4);
    EXPECT_EQ(empty.Width(), 1);
    EXPECT_EQ(empty.Height(), 1);
}

TEST_F(SurfaceTest, PixelsOutsideReadAsInvalid)
{
    const Surface surface = PlainSurface(4, 4, kPaper);
    EXPECT_EQ(surface.PixelAt(3, 3), kPaper);
    // One past either edge, or below zero, reads as kInvalidColor rather than as a colour.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {4, 0}, {0, 4}})
        EXPECT_EQ(surface.PixelAt(x, y), kInvalidColor) << x << "," << y;
}

TEST_F(SurfaceTest, CornerBoxLeavesOutTheRightAndBottomEdges)
{
    // Right and bottom are exclusive: (2, 3) to (10, 8) is 8 by 5, and equal left and right give
    // an empty box.
    EXPECT_EQ(CornerBox(2, 3, 10, 8), QRect(2, 3, 8, 5));
    EXPECT_EQ(CornerBox(0, 0, 1, 1), QRect(0, 0, 1, 1));
    EXPECT_TRUE(CornerBox(5, 5, 5, 9).isEmpty());
}

TEST_F(SurfaceTest, FillCoversExactlyTheBoxInsideTheSurface)
{
    struct Case {
        QRect box;
        QRect covered;  // null when nothing is filled
    };
    // Boxes are clipped to the 20 × 20 surface: (17, 18, 5, 5) keeps 3 × 2 and (-2, 6, 4, 1) keeps
    // columns 0 and 1. Zero or negative sizes fill nothing, and a null covered box counts as zero
    // pixels.
    const std::vector<Case> cases = {
        {QRect(0, 0, 1, 1), QRect(0, 0, 1, 1)},
        {QRect(3, 4, 5, 2), QRect(3, 4, 5, 2)},
        {QRect(0, 0, 20, 20), QRect(0, 0, 20, 20)},
        {QRect(17, 18, 5, 5), QRect(17, 18, 3, 2)},
        {QRect(-2, 6, 4, 1), QRect(0, 6, 2, 1)},
        {QRect(5, 5, 0, 3), QRect()},
        {QRect(5, 5, 3, 0), QRect()},
        {QRect(5, 5, -2, 3), QRect()},
    };
    for (const Case& c : cases) {
        Surface surface = PlainSurface(20, 20, kPaper);
        surface.Select(Brush{kBlue});
        surface.FillBox(c.box);
        EXPECT_EQ(CountPixels(surface, kBlue), c.covered.width() * c.covered.height()) << c.box.x() << "," << c.box.y();
        EXPECT_EQ(BoundsOfPixelsOtherThan(surface, kPaper), c.covered) << c.box.x() << "," << c.box.y();
    }
}

TEST_F(SurfaceTest, HollowBrushFillsNothing)
{
    Surface surface = PlainSurface(10, 10, kPaper);
    surface.Select(kHollowBrush);
    surface.FillBox(QRect(1, 1, 5, 5));
    EXPECT_EQ(CountPixels(surface, kPaper), 100);
}

TEST_F(SurfaceTest, RectangleOutlineLiesInsideTheBoxAndTheBrushFillsTheRest)
{
    const std::vector<QRect> boxes = {QRect(2, 3, 6, 4), QRect(0, 0, 2, 2), QRect(4, 4, 1, 5), QRect(1, 1, 3, 1),
                                      QRect(5, 2, 3, 3)};
    for (const QRect& box : boxes) {
        Surface surface = PlainSurface(12, 12, kPaper);
        surface.Select(Pen{kRed});
        surface.Select(Brush{kBlue});
        surface.DrawRectangle(box);
        // The pen draws a one-pixel border inside the box and the brush fills the rest, so a 6 × 4
        // box gives 4 × 2 = 8 brush and 16 pen pixels. std::max keeps the inner area at 0 for
        // boxes one pixel wide or high.
        const int inner = std::max(box.width() - 2, 0) * std::max(box.height() - 2, 0);
        EXPECT_EQ(BoundsOfPixelsOtherThan(surface, kPaper), box) << box.width() << "x" << box.height();
        EXPECT_EQ(CountPixels(surface, kRed), box.width() * box.height() - inner) << box.width() << "x" << box.height();
        EXPECT_EQ(CountPixels(surface, kBlue), inner) << box.width() << "x" << box.height();
        for (const auto& corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
            EXPECT_EQ(surface.PixelAt(corner.x(), corner.y()), kRed);
    }
}

TEST_F(SurfaceTest, RectangleWithoutPenFillsOnePixelNarrowerAndLower)
{
    Surface surface = PlainSurface(12, 12, kPaper);
    surface.Select(kNoPen);
    surface.Select(Brush{kBlue});
    surface.DrawRectangle(QRect(2, 3, 6, 4));
    // Without a pen the fill stops one short on the right and bottom: 5 × 3 = 15 pixels.
    EXPECT_EQ(BoundsOfPixelsOtherThan(surface, kPaper), QRect(2, 3, 5, 3));
    EXPECT_EQ(CountPixels(surface, kBlue), 15);
}

TEST_F(SurfaceTest, RectangleWithHollowBrushIsAFrame)
{
    Surface surface = PlainSurface(12, 12, kPaper);
    surface.Select(Pen{kRed});
    surface.Select(kHollowBrush);
    surface.DrawRectangle(QRect(1, 1, 5, 4));
    // A 5 × 4 frame is 20 - 3 × 2 = 14 pen pixels, and its inside keeps the paper.
    EXPECT_EQ(CountPixels(surface, kRed), 14);
    EXPECT_EQ(surface.PixelAt(3, 2), kPaper);
}

TEST_F(SurfaceTest, LineLeavesOutItsEndPoint)
{
    struct Case {
        QPoint from;
        QPoint to;
        int pixels;
        std::vector<QPoint> drawn;
    };
    // Each line covers as many pixels as its longer axis spans and never its end point: (1, 1) to
    // (3, 7) is 6 pixels, a zero-length line draws nothing, and (-3, 2) to (3, 2) keeps only x 0
    // to 2 inside the surface.
    const std::vector<Case> cases = {
        {{2, 5}, {10, 5}, 8, {{2, 5}, {9, 5}}},
        {{10, 5}, {2, 5}, 8, {{10, 5}, {3, 5}}},
        {{4, 1}, {4, 9}, 8, {{4, 1}, {4, 8}}},
        {{4, 9}, {4, 1}, 8, {{4, 9}, {4, 2}}},
        {{0, 0}, {5, 5}, 5, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        {{1, 1}, {3, 7}, 6, {{1, 1}, {3, 6}}},
        {{9, 2}, {3, 4}, 6, {{9, 2}, {4, 4}}},
        {{6, 6}, {6, 6}, 0, {}},
        {{-3, 2}, {3, 2}, 3, {{0, 2}, {2, 2}}},
    };
    for (const Case& c : cases) {
        Surface surface = PlainSurface(12, 12, kPaper);
        surface.Select(Pen{kRed});
        surface.DrawLine(c.from, c.to);
        const QString where =
            QStringLiteral("(%1,%2)-(%3,%4)").arg(c.from.x()).arg(c.from.y()).arg(c.to.x()).arg(c.to.y());
        EXPECT_EQ(CountPixels(surface, kRed), c.pixels) << where.toStdString();
        EXPECT_EQ(surface.PixelAt(c.to.x(), c.to.y()), kPaper) << where.toStdString();
        for (const QPoint& p : c.drawn) EXPECT_EQ(surface.PixelAt(p.x(), p.y()), kRed) << where.toStdString();
    }
}

TEST_F(SurfaceTest, PolylineDrawsEachCornerOnceAndLeavesOutOnlyTheLastPoint)
{
    Surface surface = PlainSurface(12, 12, kPaper);
    surface.Select(Pen{kRed});
    surface.DrawPolyline({{1, 8}, {1, 1}, {6, 1}, {6, 8}});
    // Each segment leaves out its end point, and the next segment starts on it, so (1, 1) and (6,
    // 1) are drawn once: 7 + 5 + 7 pixels, with only the final (6, 8) left as paper.
    EXPECT_EQ(CountPixels(surface, kRed), 7 + 5 + 7);
    EXPECT_EQ(surface.PixelAt(1, 1), kRed);
    EXPECT_EQ(surface.PixelAt(6, 1), kRed);
    EXPECT_EQ(surface.PixelAt(6, 7), kRed);
    EXPECT_EQ(surface.PixelAt(6, 8), kPaper);
}

TEST_F(SurfaceTest, WithoutPenNoLineIsDrawn)
{
    Surface surface = PlainSurface(12, 12, kPaper);
    surface.Select(kNoPen);
    surface.DrawLine({0, 0}, {10, 0});
    surface.DrawPolyline({{0, 2}, {5, 2}, {5, 9}});
    EXPECT_EQ(CountPixels(surface, kPaper), 144);
}

TEST_F(SurfaceTest, InvertingWithTheBrushXorsItsColourInsideTheBoxOnly)
{
    struct Case {
        ColorRef pixel;
        ColorRef brush;
        ColorRef result;
    };
    // The result is pixel XOR brush, byte by byte, e.g. 0x123456 ^ 0xFF5550 gives ED, 61, 06. The
    // 4 × 5 box changes 20 of the 100 pixels, and a black brush changes none, so all 100 keep
    // their colour.
    const std::vector<Case> cases = {
        {0xFFFFFF, 0xFFFFFF, 0x000000}, {0xFFFFFF, 0xC0C0C0, 0x3F3F3F}, {0x000000, 0x00C8FF, 0x00C8FF},
        {0x123456, 0xFF5550, 0xED6106}, {0xC0C0C0, 0xFFFFFF, 0x3F3F3F}, {0x91FF8C, 0x000000, 0x91FF8C},
    };
    for (const Case& c : cases) {
        Surface surface = PlainSurface(10, 10, c.pixel);
        surface.Select(Brush{c.brush});
        surface.InvertWithBrush(QRect(2, 3, 4, 5));
        EXPECT_EQ(surface.PixelAt(2, 3), c.result) << std::hex << c.pixel << " ^ " << c.brush;
        EXPECT_EQ(surface.PixelAt(5, 7), c.result) << std::hex << c.pixel << " ^ " << c.brush;
        EXPECT_EQ(CountPixels(surface, c.pixel), c.pixel == c.result ? 100 : 80) << std::hex << c.pixel;
    }
}

TEST_F(SurfaceTest, InvertingTwiceRestoresEveryPixelExactly)
{
    // XOR with the same brush twice cancels out, so each run must first change the image and then
    // restore it exactly; plain Invert is checked the same way below.
    for (const ColorRef brush : {0xFFFFFFu, 0xC0C0C0u, 0x00C8FFu, 0x5055FFu}) {
        Surface surface = PatternedSurface();
        const QImage before = surface.Image().copy();
        surface.Select(Brush{brush});
        surface.InvertWithBrush(QRect(3, 2, 17, 11));
        EXPECT_NE(surface.Image(), before);
        surface.InvertWithBrush(QRect(3, 2, 17, 11));
        EXPECT_EQ(surface.Image(), before) << std::hex << brush;
    }

    Surface surface = PatternedSurface();
    const QImage before = surface.Image().copy();
    surface.Invert(QRect(1, 1, 20, 13));
    surface.Invert(QRect(1, 1, 20, 13));
    EXPECT_EQ(surface.Image(), before);
}

TEST_F(SurfaceTest, PlainInversionComplementsThePixelsWhateverTheBrush)
{
    Surface surface = PatternedSurface();
    surface.Select(kHollowBrush);
    // Plain inversion complements every byte: green 0x91FF8C becomes 0x6E0073, and the paper
    // 0x123456 at (9, 9), under no block, becomes 0xEDCBA9.
    surface.Invert(QRect(0, 0, 24, 16));
    EXPECT_EQ(surface.PixelAt(0, 0), 0xFFFFFFu);
    EXPECT_EQ(surface.PixelAt(9, 1), 0x000000u);
    EXPECT_EQ(surface.PixelAt(17, 5), 0x6E0073u);
    EXPECT_EQ(surface.PixelAt(9, 9), 0xEDCBA9u);
}

TEST_F(SurfaceTest, InvertingWithAHollowBrushChangesNothing)
{
    Surface surface = PatternedSurface();
    const QImage before = surface.Image().copy();
    surface.Select(kHollowBrush);
    surface.InvertWithBrush(QRect(0, 0, 24, 16));
    EXPECT_EQ(surface.Image(), before);
}

TEST_F(SurfaceTest, ColorKeyedCopyLetsTheSurfaceShowThroughPureGreen)
{
    // Left half pure green, right half blue, one almost-green pixel that must
    // not count as the key. The bitmap is 16 wide: only 12 × 12 is copied.
    QImage bitmap(16, 16, QImage::Format_RGB32);
    bitmap.fill(QColor(0, 0, 255));
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 6; ++x) bitmap.setPixel(x, y, qRgb(0, 255, 0));
    }
    bitmap.setPixel(7, 7, qRgb(0, 254, 0));

    Surface surface = PlainSurface(30, 30, kPaper);
    surface.CopyWithColorKey(3, 4, 12, 12, bitmap);
    // Bitmap columns 0 to 5 are green and let the paper show, so the visible part starts at 3 + 6
    // = 9 and is 6 wide and 12 high. The near-green pixel is the one blue pixel missing from 6 ×
    // 12.
    EXPECT_EQ(BoundsOfPixelsOtherThan(surface, kPaper), QRect(9, 4, 6, 12));
    EXPECT_EQ(CountPixels(surface, kBlue), 6 * 12 - 1);
    EXPECT_EQ(surface.PixelAt(3 + 7, 4 + 7), 0x00FE00u);
    EXPECT_EQ(surface.PixelAt(3, 4), kPaper);
    EXPECT_EQ(surface.PixelAt(3 + 5, 4 + 11), kPaper);
    // Column 3 + 12 lies past the 12 copied columns, so bitmap column 12 is not drawn.
    EXPECT_EQ(surface.PixelAt(3 + 12, 4), kPaper);
}

}  // namespace
}  // namespace dz
