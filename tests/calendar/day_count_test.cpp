/*
 * Checks DaysBetween against counting NextDay steps from four starts, in both argument orders, and
 * against the full span of the calendar.
 */
#include "calendar/day_count.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

// Counted against stepping day by day, across month, year and leap days.
TEST(DayCount, AgreesWithSteppingDayByDay)
{
    const PackedDate starts[] = {MakePackedDate(1951, 1, 1), MakePackedDate(2000, 2, 27), MakePackedDate(2001, 11, 28),
                                 MakePackedDate(2077, 12, 1)};
    for (const PackedDate start : starts) {
        PackedDate date = start;
        for (int days = 0; days < 800; ++days) {
            ASSERT_EQ(DaysBetween(start, date), days) << start << " + " << days;
            ASSERT_EQ(DaysBetween(date, start), -days) << start << " + " << days;
            const PackedDate before = date;
            NextDay(date);
            // NextDay does not move past 2077/12/31, so an unchanged date ends the walk from
            // 2077/12/1 after 30 steps.
            if (date == before) break;
        }
    }
}

TEST(DayCount, SpansTheWholeCalendar)
{
    // 1951 through 2077 is 127 years, with 32 leap days (every fourth year from 1952 to 2076).
    // That makes 46387 days, so the last day is 46386 days after the first.
    EXPECT_EQ(DaysBetween(MakePackedDate(1951, 1, 1), MakePackedDate(2077, 12, 31)), 127 * 365 + 32 - 1);
}

}  // namespace
}  // namespace dz
