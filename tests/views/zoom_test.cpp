/*
 * Tests the zoom helpers with table cases: stepping in and out within the range, a desktop zoom
 * derived from the mid font's height, and reading zoom text back as a percent.
 */
#include "views/zoom.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace dz {
namespace {

TEST(ZoomTest, StepsRunFromHalfToFourTimesAndStopAtTheEnds)
{
    // Off-step values snap to neighbours: 115 gives 125 and 110, and 60 gives 67 and 50; both ends
    // hold still.
    const struct {
        int from;
        int in;
        int out;
    } cases[] = {
        {100, 110, 90}, {50, 67, 50}, {400, 400, 350}, {150, 175, 125}, {115, 125, 110}, {60, 67, 50},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZoomedIn(c.from), c.in) << c.from;
        EXPECT_EQ(ZoomedOut(c.from), c.out) << c.from;
    }
    int percent = kPlainZoomPercent;
    // Thirty steps must reach each end and stay there.
    for (int i = 0; i < 30; ++i) percent = ZoomedIn(percent);
    EXPECT_EQ(percent, kMaxZoomPercent);
    for (int i = 0; i < 30; ++i) percent = ZoomedOut(percent);
    EXPECT_EQ(percent, kMinZoomPercent);
}

// The mid font is 13 pixels tall at 100 %.
TEST(ZoomTest, TheDesktopZoomMatchesItsTextButNeverShrinks)
{
    // Percent is height over 13, rounded: 20 gives 154; smaller heights stay at 100, and 80 caps
    // at 400.
    const struct {
        int textHeight;
        int percent;
    } cases[] = {{13, 100}, {10, 100}, {0, 100}, {15, 115}, {26, 200}, {20, 154}, {80, 400}};
    for (const auto& c : cases) EXPECT_EQ(DesktopZoom(c.textHeight), c.percent) << c.textHeight;
}

TEST(ZoomTest, OnlyAWholeNumberInRangeReadsAsAStoredZoom)
{
    // Rejections include decimals, signs and a leading zero, as in 0150.
    const struct {
        std::u16string text;
        std::optional<int> percent;
    } cases[] = {
        {u"150", 150},           {u"50", 50},         {u"400", 400},          {u"49", std::nullopt},
        {u"401", std::nullopt},  {u"", std::nullopt}, {u"1.5", std::nullopt}, {u"-100", std::nullopt},
        {u"0150", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseZoom(c.text), c.percent);
    // ZoomText output must parse back unchanged.
    for (const int percent : {50, 67, 100, 400}) EXPECT_EQ(ParseZoom(ZoomText(percent)), percent);
}

}  // namespace
}  // namespace dz
