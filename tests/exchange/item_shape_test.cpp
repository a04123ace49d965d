/*
 * Tests two helpers that item text reading relies on. ItemTextGivesAnEnd tells whether a text has
 * an end-time line of its own. KeepInInputShape brings a parsed item's day count and end time into
 * the shape the input screen allows.
 */
#include "exchange/item_shape.h"

#include <gtest/gtest.h>

#include <string>

namespace dz {
namespace {

// Hour in the upper bits and minute in the low six, so At(10, 0) is 640 and At(25, 30) is 1630.
constexpr std::uint16_t At(int hour, int minute) { return static_cast<std::uint16_t>(hour * 64 + minute); }

TEST(ItemShape, AnEndIsGivenOnlyByItsOwnLine)
{
    EXPECT_TRUE(ItemTextGivesAnEnd(u"表題:A\r\n終了:11:00\r\n"));
    EXPECT_TRUE(ItemTextGivesAnEnd(u"終了:11:00"));
    EXPECT_FALSE(ItemTextGivesAnEnd(u"表題:A\r\n開始:10:00\r\n"));
    // The end caption counts only at the start of a line; after another caption's colon it is just
    // part of that value.
    EXPECT_FALSE(ItemTextGivesAnEnd(u"表題:終了:11:00\r\n"));
}

// An item from text takes the input screen's shape: one day at least, and
// an end that never lies before its start.
TEST(ItemShape, ZeroDaysAndMissingOrEarlyEndsTakeTheInputScreensShape)
{
    struct Case {
        std::uint8_t days;
        std::uint16_t start;
        std::uint16_t end;
        bool endGiven;
        std::uint8_t keptDays;
        std::uint16_t keptEnd;
    };
    // clang-format off
    const Case cases[] = {
        {0, At(10, 0), At(9, 0),   false, 1, At(11, 0)},
        {2, At(10, 0), At(9, 0),   false, 2, At(11, 0)},
        {1, At(10, 0), At(12, 30), true,  1, At(12, 30)},
        {1, At(10, 0), At(9, 0),   true,  1, At(11, 0)},
        {3, At(22, 0), At(25, 30), true,  3, At(25, 30)},
        {1, At(10, 0), At(10, 0),  true,  1, At(10, 0)},
    };
    // clang-format on
    for (const Case& c : cases) {
        ItemRecord item;
        item.ConsecutiveDays = c.days;
        item.StartTime = c.start;
        item.EndTime = c.end;
        // An end that is missing or lies before the start becomes the start plus the first
        // argument: 640 + 64 = 704, which is At(11, 0). An end equal to the start, or one past
        // 24:00 on a multi-day item, is kept, and zero days becomes one.
        KeepInInputShape(64, c.endGiven, item);
        EXPECT_EQ(item.ConsecutiveDays, c.keptDays) << c.start << " " << c.end;
        EXPECT_EQ(item.EndTime, c.keptEnd) << c.start << " " << c.end;
    }
}

}  // namespace
}  // namespace dz
