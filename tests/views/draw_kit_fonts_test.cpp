/*
 * Checks how DrawKit makes its small, mid and big fonts. CreateKitFont turns a face and a pixel
 * height into a font or none, and unknown faces fall back to the automatic face. CreateFonts sizes
 * automatic faces from the client width and a FontScale, storing the computed sizes in Settings,
 * while named faces keep their stored sizes. The kit keeps the heights and character widths and
 * selects fonts on the Surface. Measured heights may fall up to two pixels short of the one asked,
 * never above it.
 */
#include "views/draw_kit.h"
#include "views/kit_font.h"

#include "views/draw_kit_fixture.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <vector>

namespace dz {
namespace {

class DrawKitFontsTest : public DrawKitFixture {
protected:
    Surface surface{240, 294};
};

TEST_F(DrawKitFontsTest, KitFontsAreNeverTallerThanAsked)
{
    // Every height from 8 to 74 must give a font measuring between height − 2 and height.
    for (int height = 8; height <= 74; ++height) {
        const std::optional<QFont> font = CreateKitFont(QString(), height);
        ASSERT_TRUE(font.has_value()) << height;
        const int measured = QFontMetrics(*font).height();
        EXPECT_LE(measured, height) << height;
        EXPECT_GE(measured, height - 2) << height;
    }
    // Zero and negative heights give no font at all.
    EXPECT_FALSE(CreateKitFont(QString(), 0).has_value());
    EXPECT_FALSE(CreateKitFont(QString(), -12).has_value());
}

TEST_F(DrawKitFontsTest, MissingFacesBecomeTheAutomaticFace)
{
    // An empty name, an unknown face and a name with a leading blank all become the automatic
    // face; an installed face keeps its name.
    for (const QString& face : {QString(), QStringLiteral("NoSuchFace"), QStringLiteral(" Auto")})
        EXPECT_EQ(CreateKitFont(face, 13)->family(), QString(kAutomaticFace)) << face.toStdString();
    EXPECT_EQ(CreateKitFont(QStringLiteral("IPAPGothic"), 13)->family(), QStringLiteral("IPAPGothic"));
}

// Up to the pocket screen's width the device's rule; beyond it the pocket
// screen's sizes, times the pixel ratio and the zoom. The stored sizes are
// the ones the device stores at the logical width.
TEST_F(DrawKitFontsTest, AutomaticFacesFollowTheWidthUpToThePocketScreenOnly)
{
    struct Case {
        int clientWidth;
        FontScale scale;
        int small;
        int mid;
        int big;
        int stored;  // the small size stored
    };
    // At ratio 1 and zoom 100 the small size is width / 24 and the others scale by width / 240,
    // rounded down, up to 240. So 120 gives 5, 6, 8 and 239 gives 9, and from 240 upward they stay
    // 10, 13, 17. Beyond 240 the zoom and ratio multiply them: 1024 at ratio 2 and 150% gives 30,
    // 39, 51, while 240 at 200% is still the pocket width. At 300 with ratio 2 the heights 12, 16,
    // 21 are 300/240 of 10, 13, 17, but the stored 6 is 150 / 24.
    const std::vector<Case> cases = {
        {240, {}, 10, 13, 17, 10},
        {120, {}, 5, 6, 8, 5},
        {239, {}, 9, 13, 17, 9},
        {320, {}, 10, 13, 17, 10},
        {1920, {}, 10, 13, 17, 10},
        {1024, {1.0, 200}, 20, 26, 34, 10},
        {1024, {1.0, 50}, 5, 6, 8, 10},
        {480, {2.0, 100}, 20, 26, 34, 10},
        {1024, {2.0, 150}, 30, 39, 51, 10},
        {240, {1.0, 200}, 10, 13, 17, 10},
        {300, {2.0, 100}, 12, 16, 21, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clientWidth << " at " << c.scale.devicePixelRatio << " × "
                                        << c.scale.zoomPercent << "%");
        Settings fresh;
        DrawKit freshKit(fresh);
        freshKit.CreateFonts(surface, c.clientWidth, c.scale);
        EXPECT_EQ(fresh.SmallFontSize, c.stored);
        EXPECT_LE(freshKit.SmallHeight(), c.small);
        EXPECT_GE(freshKit.SmallHeight(), c.small - 2);
        EXPECT_LE(freshKit.MidHeight(), c.mid);
        EXPECT_GE(freshKit.MidHeight(), c.mid - 2);
        EXPECT_LE(freshKit.BigHeight(), c.big);
        EXPECT_GE(freshKit.BigHeight(), c.big - 2);
    }
}

TEST_F(DrawKitFontsTest, OnThePocketWidthTheHeightsAre10And13And17)
{
    // On exactly 240 the heights are met exactly, with no slack.
    kit.CreateFonts(surface, 240);
    EXPECT_EQ(kit.SmallHeight(), 10);
    EXPECT_EQ(kit.MidHeight(), 13);
    EXPECT_EQ(kit.BigHeight(), 17);
    EXPECT_GT(kit.SmallCharWidth(), 0);
    EXPECT_LT(kit.SmallCharWidth(), kit.MidCharWidth());
    EXPECT_LT(kit.MidCharWidth(), kit.BigCharWidth());
}

TEST_F(DrawKitFontsTest, NamedFacesKeepTheirStoredSizeWhateverTheWidth)
{
    // Named faces use their stored sizes as pixel heights at any width and leave the settings as
    // they were, even the unknown big face with 12.
    for (const int clientWidth : {120, 240, 480}) {
        Settings named;
        named.SmallFontName = u"IPAGothic";
        named.SmallFontSize = 16;
        named.MidFontName = u"IPAPGothic";
        named.MidFontSize = 20;
        named.BigFontName = u"NoSuchFace";
        named.BigFontSize = 12;
        const Settings before = named;
        DrawKit namedKit(named);
        namedKit.CreateFonts(surface, clientWidth);
        EXPECT_EQ(named, before) << clientWidth;
        EXPECT_EQ(namedKit.SmallHeight(), 16) << clientWidth;
        EXPECT_EQ(namedKit.MidHeight(), 20) << clientWidth;
        EXPECT_EQ(namedKit.BigHeight(), 12) << clientWidth;
        // Ratio 2 at 150% triples the stored sizes: 16 gives 48 and 12 gives 36, less up to two.
        namedKit.CreateFonts(surface, clientWidth, {2.0, 150});
        EXPECT_EQ(named, before) << clientWidth;
        EXPECT_LE(namedKit.SmallHeight(), 48) << clientWidth;
        EXPECT_GE(namedKit.SmallHeight(), 46) << clientWidth;
        EXPECT_LE(namedKit.BigHeight(), 36) << clientWidth;
        EXPECT_GE(namedKit.BigHeight(), 34) << clientWidth;
    }
}

TEST_F(DrawKitFontsTest, OnlyALeadingBlankMeansAutomatic)
{
    // Neither an empty name nor "Auto" without a leading blank counts as automatic here, so both
    // keep their stored size; only the big font, left at its default, gets the computed 17.
    settings.SmallFontName = u"";
    settings.SmallFontSize = 11;
    settings.MidFontName = u"Auto";
    settings.MidFontSize = 15;
    kit.CreateFonts(surface, 240);
    EXPECT_EQ(settings.SmallFontSize, 11);
    EXPECT_EQ(settings.MidFontSize, 15);
    EXPECT_EQ(settings.BigFontSize, 17);
    EXPECT_EQ(kit.SmallHeight(), 11);
    EXPECT_EQ(kit.MidHeight(), 15);
}

TEST_F(DrawKitFontsTest, TheBigFontIsSelectedAfterwardsAndEachFontCanBeSelected)
{
    kit.CreateFonts(surface, 240);
    // CreateFonts leaves the big font selected.
    EXPECT_EQ(surface.Metrics().height, kit.BigHeight());
    kit.SelectFont(surface, KitFont::Small);
    EXPECT_EQ(surface.Metrics().height, kit.SmallHeight());
    EXPECT_EQ(surface.Metrics().averageCharWidth, kit.SmallCharWidth());
    kit.SelectFont(surface, KitFont::Mid);
    EXPECT_EQ(surface.Metrics().height, kit.MidHeight());
    kit.SelectFont(surface, KitFont::Big);
    EXPECT_EQ(surface.Metrics().height, kit.BigHeight());
}

TEST_F(DrawKitFontsTest, ANewWidthRebuildsTheFonts)
{
    kit.CreateFonts(surface, 240);
    // A new width recomputes the sizes: 168 / 24 is 7.
    kit.CreateFonts(surface, 168);
    EXPECT_EQ(settings.SmallFontSize, 7);
    EXPECT_LT(kit.SmallHeight(), 8);
    EXPECT_LT(kit.BigHeight(), 13);
}

TEST_F(DrawKitFontsTest, AFontThatCannotBeMadeLeavesTheSelectedOneInUse)
{
    kit.CreateSystemFont();
    kit.SelectFont(surface, KitFont::System);
    const int systemHeight = surface.Metrics().height;
    EXPECT_GT(systemHeight, 0);
    // The system font is small, at most 8 pixels, so it can be told from the sizes made below.
    EXPECT_LE(systemHeight, 8);
    // 20 / 24 is 0: no small font; the system font stays selected and
    // its metrics are the ones kept.
    kit.CreateFonts(surface, 20);
    EXPECT_EQ(settings.SmallFontSize, 0);
    // With no small font, SmallHeight takes the metrics of the font still selected.
    EXPECT_EQ(kit.SmallHeight(), systemHeight);
    // The mid size is 20 × 13 / 240 rounded down, 1, still a font.
    EXPECT_EQ(settings.MidFontSize, 1);
    EXPECT_EQ(kit.MidHeight(), 1);

    // Selecting the small font that was never made changes nothing: this 13-pixel font stays.
    surface.Select(*CreateKitFont(QString(), 13));
    kit.SelectFont(surface, KitFont::Small);
    EXPECT_EQ(surface.Metrics().height, 13);
}

}  // namespace
}  // namespace dz
