/*
 * Tests the time picker's state: OpenTimePick fills the start and end texts from an item's times,
 * PickHour and PickMinute write a face's choice into whichever time button is selected, and
 * SelectTimeButton switches that button.
 */
#include "dialogs/input/time_pick.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

constexpr TimeStyle k24 = TimeStyle::TwentyFourHour;

TEST(TimePick, AnUntimedItemOpensAtHalfPastNineInTheMorning)
{
    TimePick pick = OpenTimePick(u"None", u"None", k24);
    EXPECT_EQ(pick.start, u"09:30");
    EXPECT_EQ(pick.end, u"18:00");
    EXPECT_FALSE(pick.afternoon);
    PickHour(pick, 10);
    // Minute face 9 gives 45 minutes, nine steps of five.
    PickMinute(pick, 9);
    EXPECT_EQ(pick.start, u"10:45");
    EXPECT_EQ(pick.end, u"18:00");
}

TEST(TimePick, AnAfternoonStartTurnsTheHourFace)
{
    TimePick pick = OpenTimePick(u"13:00", u"14:00", k24);
    EXPECT_TRUE(pick.afternoon);
    PickHour(pick, 3);
    EXPECT_EQ(pick.start, u"15:00");
    PickHour(pick, 12);
    // On the afternoon face hour 12 stands for 24, as its caption shows.
    EXPECT_EQ(pick.start, u"24:00");
    EXPECT_EQ(HourFaceCaption(12, true), u"24");
    EXPECT_EQ(HourFaceCaption(1, false), u"1");
    EXPECT_FALSE(OpenTimePick(u"12:59", u"14:00", k24).afternoon);
}

TEST(TimePick, TheEndButtonHandsItsTimeToTheFaces)
{
    TimePick pick = OpenTimePick(u"9:00", u"17:20", k24);
    PickMinute(pick, 3);
    EXPECT_EQ(pick.start, u"9:15");
    SelectTimeButton(pick, kEndTimeButton, k24);
    EXPECT_EQ(pick.hourText, u"17");
    EXPECT_EQ(pick.minuteText, u"20");
    PickHour(pick, 6);
    EXPECT_EQ(pick.end, u"6:20");
    // Once the end button is selected, picks change only the end.
    EXPECT_EQ(pick.start, u"9:15");
    EXPECT_EQ(CurrentTimeText(pick), u"6:20");
}

}  // namespace
}  // namespace dz
