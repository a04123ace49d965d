/*
 * Checks text drawing on Surface with a kit font: font metrics, the optional text log of each
 * drawn text with its box, colour and inked bounds, opaque and transparent backgrounds, alignment
 * and clipping in a box, and a literal ampersand. The fixture selects a 13-high kit font with kInk
 * text on a kShade background and turns the log on. ExtentOf measures a text by drawing it at (0,
 * 0) on probe, a Surface copied from the fixture's with its log cleared, and reading the first
 * entry's box.
 */
#include "views/kit_font.h"
#include "views/surface.h"

#include "qt/test_application.h"
#include "views/pixel_probe.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>

#include <vector>

namespace dz {
namespace {

constexpr ColorRef kTextPaper = 0x123456;
constexpr ColorRef kInk = 0x0000FF;
constexpr ColorRef kShade = 0xC0C0C0;
constexpr ColorRef kOtherInk = 0x5055FF;

class SurfaceTextTest : public testing::Test {
protected:
    SurfaceTextTest()
    {
        TestApplication();
        surface.Select(*CreateKitFont(QString(), 13));
        surface.SetTextColor(kInk);
        surface.SetBackgroundColor(kShade);
        surface.KeepTextLog(true);
    }

    // The extent of a text drawn at a point, as the log records it.
    QRect ExtentOf(const QString& text)
    {
        Surface probe = surface;
        probe.ClearTextLog();
        probe.DrawTextAt(0, 0, text);
        return probe.TextLog().at(0).box;
    }

    Surface surface = PlainSurface(160, 48, kTextPaper);
};

TEST_F(SurfaceTextTest, MetricsAreThoseOfTheSelectedFont)
{
    // The reported height is the size passed to CreateKitFont; the average width only needs to
    // fall between 3 and 13.
    EXPECT_EQ(surface.Metrics().height, 13);
    EXPECT_GT(surface.Metrics().averageCharWidth, 3);
    EXPECT_LT(surface.Metrics().averageCharWidth, 13);
    surface.Select(*CreateKitFont(QString(), 17));
    EXPECT_EQ(surface.Metrics().height, 17);
}

TEST_F(SurfaceTextTest, TheLogIsOffUntilAskedFor)
{
    Surface quiet = PlainSurface(40, 20, kTextPaper);
    quiet.DrawTextAt(0, 0, QStringLiteral("x"));
    quiet.DrawTextIn(QRect(0, 0, 40, 20), QStringLiteral("y"));
    EXPECT_TRUE(quiet.TextLog().empty());
    // Without KeepTextLog nothing is logged, yet the text is still drawn.
    EXPECT_NE(CountPixels(quiet, kTextPaper), 40 * 20);
}

TEST_F(SurfaceTextTest, TheLogRecordsEachTextWithItsBoxAndColour)
{
    surface.DrawTextAt(5, 6, QStringLiteral("予定 8:00"));
    surface.SetTextColor(kOtherInk);
    surface.DrawTextIn(CornerBox(20, 10, 90, 30), QStringLiteral("日曜"), HorizontalAlign::Center,
                       VerticalAlign::Center);
    // Empty text is not logged, so only two entries are expected.
    surface.DrawTextIn(QRect(0, 30, 50, 13), QString());

    const QRect extent = ExtentOf(QStringLiteral("予定 8:00"));
    // DrawTextAt logs the text's extent, font-high, at the given point; DrawTextIn logs the whole
    // box, so CornerBox(20, 10, 90, 30) gives 70 × 20.
    const struct {
        QString text;
        QRect box;
        ColorRef color;
    } expected[] = {
        {QStringLiteral("予定 8:00"), QRect(5, 6, extent.width(), 13), kInk},
        {QStringLiteral("日曜"), QRect(20, 10, 70, 20), kOtherInk},
    };
    ASSERT_EQ(surface.TextLog().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const DrawnText& drawn = surface.TextLog()[i];
        EXPECT_EQ(drawn.text, expected[i].text);
        EXPECT_EQ(drawn.box, expected[i].box);
        EXPECT_EQ(drawn.color, expected[i].color);
        // The glyphs lie inside the box, where the alignment put them.
        EXPECT_FALSE(drawn.inked.isEmpty());
        EXPECT_TRUE(drawn.box.contains(drawn.inked));
    }
    const QRect centred = surface.TextLog()[1].inked;
    // Centred glyphs may sit up to 2 pixels off the box centre.
    EXPECT_LE(std::abs(centred.center().x() - expected[1].box.center().x()), 2);
    EXPECT_GT(extent.width(), 0);

    surface.ClearTextLog();
    EXPECT_TRUE(surface.TextLog().empty());
}

TEST_F(SurfaceTextTest, OpaqueTextFillsExactlyItsExtentWithTheBackgroundColour)
{
    surface.DrawTextAt(7, 9, QStringLiteral("Mon 12"));
    const QRect extent = surface.TextLog().at(0).box;
    // In opaque mode the background colour fills exactly the logged extent.
    EXPECT_EQ(BoundsOfPixelsOtherThan(surface, kTextPaper), extent);
    const int ink = CountPixels(surface, kInk);
    EXPECT_GT(ink, 10);
    // No blended pixels: everything in the extent is ink or background.
    EXPECT_EQ(ink + CountPixels(surface, kShade), extent.width() * extent.height());
}

TEST_F(SurfaceTextTest, TransparentTextLeavesTheBackgroundAlone)
{
    surface.SetBackgroundMode(BackgroundMode::Transparent);
    surface.DrawTextAt(7, 9, QStringLiteral("あア漢ｱ"));
    const QRect extent = surface.TextLog().at(0).box;
    EXPECT_EQ(CountPixels(surface, kShade), 0);
    const int ink = CountPixels(surface, kInk);
    EXPECT_GT(ink, 40);
    // Transparent text touches only its ink pixels, so ink and untouched paper together make up
    // all 160 × 48 = 7680 pixels.
    EXPECT_EQ(ink + CountPixels(surface, kTextPaper), 160 * 48);
    EXPECT_TRUE(extent.contains(BoundsOfPixelsOtherThan(surface, kTextPaper)));
}

TEST_F(SurfaceTextTest, AlignmentPlacesTheExtentInTheBox)
{
    const QRect box(10, 5, 101, 30);
    const QRect extent = ExtentOf(QStringLiteral("88"));
    const int w = extent.width();
    const int h = extent.height();
    struct Case {
        HorizontalAlign horizontal;
        VerticalAlign vertical;
        QPoint topLeft;
    };
    // The box spans x 10 to 110 and y 5 to 34, so right alignment puts the left edge at 111 - w
    // and bottom alignment puts the top at 35 - h; centring rounds down, at 10 + (101 - w) / 2.
    // The opaque background makes the drawn bounds equal the extent.
    const std::vector<Case> cases = {
        {HorizontalAlign::Left, VerticalAlign::Top, {10, 5}},
        {HorizontalAlign::Center, VerticalAlign::Top, {10 + (101 - w) / 2, 5}},
        {HorizontalAlign::Right, VerticalAlign::Top, {111 - w, 5}},
        {HorizontalAlign::Left, VerticalAlign::Center, {10, 5 + (30 - h) / 2}},
        {HorizontalAlign::Center, VerticalAlign::Center, {10 + (101 - w) / 2, 5 + (30 - h) / 2}},
        {HorizontalAlign::Right, VerticalAlign::Center, {111 - w, 5 + (30 - h) / 2}},
        {HorizontalAlign::Left, VerticalAlign::Bottom, {10, 35 - h}},
        {HorizontalAlign::Center, VerticalAlign::Bottom, {10 + (101 - w) / 2, 35 - h}},
        {HorizontalAlign::Right, VerticalAlign::Bottom, {111 - w, 35 - h}},
    };
    for (const Case& c : cases) {
        Surface drawn = PlainSurface(160, 48, kTextPaper);
        drawn.Select(*CreateKitFont(QString(), 13));
        drawn.SetBackgroundColor(kShade);
        drawn.DrawTextIn(box, QStringLiteral("88"), c.horizontal, c.vertical);
        EXPECT_EQ(BoundsOfPixelsOtherThan(drawn, kTextPaper), QRect(c.topLeft, QSize(w, h)))
            << static_cast<int>(c.horizontal) << "," << static_cast<int>(c.vertical);
    }
}

TEST_F(SurfaceTextTest, TextInABoxIsClippedToIt)
{
    const QRect box(10, 5, 12, 9);
    for (const HorizontalAlign horizontal : {HorizontalAlign::Left, HorizontalAlign::Center, HorizontalAlign::Right}) {
        Surface drawn = PlainSurface(160, 48, kTextPaper);
        drawn.Select(*CreateKitFont(QString(), 13));
        drawn.SetBackgroundColor(kShade);
        // The text is wider than the 12-pixel box, so whatever the alignment the background fills
        // the whole box and nothing is drawn outside it.
        drawn.DrawTextIn(box, QStringLiteral("88888888"), horizontal, VerticalAlign::Center);
        EXPECT_EQ(BoundsOfPixelsOtherThan(drawn, kTextPaper), box) << static_cast<int>(horizontal);
    }
}

TEST_F(SurfaceTextTest, AmpersandIsAnOrdinaryCharacter)
{
    const int both = ExtentOf(QStringLiteral("&A")).width();
    EXPECT_GT(ExtentOf(QStringLiteral("&")).width(), 0);
    // The ampersand is not taken as a mnemonic prefix: "&A" is exactly as wide as "&" and "A"
    // apart, and the log keeps both characters.
    EXPECT_EQ(both, ExtentOf(QStringLiteral("&")).width() + ExtentOf(QStringLiteral("A")).width());
    surface.DrawTextIn(QRect(0, 0, 100, 20), QStringLiteral("&A"));
    EXPECT_EQ(surface.TextLog().at(0).text, QStringLiteral("&A"));
    // Default alignment puts the text at the box's top left, so the drawn bounds are its width by
    // the font's 13 pixels.
    EXPECT_EQ(BoundsOfPixelsOtherThan(surface, kTextPaper), QRect(0, 0, both, 13));
}

}  // namespace
}  // namespace dz
