#include "calendar/time_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace dz {
namespace {

constexpr TimeStyle Twelve = TimeStyle::TwelveHour;
constexpr TimeStyle TwentyFour = TimeStyle::TwentyFourHour;

std::string Describe(PackedTime time) { return std::to_string(time >> 6) + ":" + std::to_string(time & 63); }

struct FormatCase {
    PackedTime time;
    std::u16string_view twelveHour;
    std::u16string_view twentyFourHour;
};

constexpr FormatCase FormatCases[] = {
    {MakePackedTime(0, 0), u"0:00am", u"0:00"},     {MakePackedTime(0, 5), u"0:05am", u"0:05"},
    {MakePackedTime(9, 30), u"9:30am", u"9:30"},    {768, u"12:00am", u"12:00"},  // noon still counts as morning
    {MakePackedTime(12, 59), u"12:59am", u"12:59"}, {832, u"1:00pm", u"13:00"},
    {MakePackedTime(20, 15), u"8:15pm", u"20:15"},  {1536, u"12:00pm", u"24:00"},  // midnight closes the item's day
    {MakePackedTime(24, 59), u"12:59pm", u"24:59"}, {1600, u"1:00md", u"25:00"},
    {MakePackedTime(25, 10), u"1:10md", u"25:10"},  {MakePackedTime(31, 59), u"7:59md", u"31:59"},
};

TEST(TimeTextTest, FormatsInBothStyles)
{
    for (const FormatCase& c : FormatCases) {
        EXPECT_EQ(FormatTime(c.time, Twelve), c.twelveHour) << Describe(c.time);
        EXPECT_EQ(FormatTime(c.time, TwentyFour), c.twentyFourHour) << Describe(c.time);
        EXPECT_EQ(FormatTime24(c.time), c.twentyFourHour) << Describe(c.time);
    }
}

struct TimeCase {
    std::u16string_view text;
    std::optional<PackedTime> twelveHour;
    std::optional<PackedTime> twentyFourHour;
};

constexpr std::optional<PackedTime> NoTime = std::nullopt;

constexpr std::optional<PackedTime> At(int hour, int minute) { return MakePackedTime(hour, minute); }

const TimeCase TimeCases[] = {
    // A bare hour below 9 is an afternoon hour in the 12-hour style only.
    {u"8:15", At(20, 15), At(8, 15)},
    {u"3:00", At(15, 0), At(3, 0)},
    {u"8", At(20, 0), At(8, 0)},
    {u"0:30", At(12, 30), At(0, 30)},
    {u"9:00", At(9, 0), At(9, 0)},
    {u"12:59", At(12, 59), At(12, 59)},
    {u"13:00", At(13, 0), At(13, 0)},
    // Suffix letters, anywhere and in either case, win in both styles.
    {u"8:15a", At(8, 15), At(8, 15)},
    {u"8:15A", At(8, 15), At(8, 15)},
    {u"8:15P", At(20, 15), At(20, 15)},
    {u"7pm", At(19, 0), At(19, 0)},
    {u"8:5pm", At(20, 50), At(20, 50)},
    {u"12:30am", At(12, 30), At(12, 30)},
    {u"12:30pm", At(24, 30), At(24, 30)},
    {u"1:30md", At(25, 30), At(25, 30)},
    {u"1:30D", At(25, 30), At(25, 30)},
    {u"8:15pa", At(8, 15), At(8, 15)},   // a morning letter beats an afternoon one
    {u"13:00pm", At(13, 0), At(13, 0)},  // suffixes leave 13 and later alone
    {u"12:30d", NoTime, NoTime},           // would be 36:30
    // One minute digit 0..5 is a number of tens.
    {u"10:5", At(10, 50), At(10, 50)},
    {u"9:3", At(9, 30), At(9, 30)},
    {u"10:05", At(10, 5), At(10, 5)},
    {u"9:7", At(9, 7), At(9, 7)},
    {u"9:0", At(9, 0), At(9, 0)},
    // Limits.
    {u"10:59", At(10, 59), At(10, 59)},
    {u"10:60", NoTime, NoTime},
    {u"10:6", At(10, 6), At(10, 6)},
    {u"31:59", At(31, 59), At(31, 59)},
    {u"32:00", NoTime, NoTime},
    {u"99999999999:00", NoTime, NoTime},
    {u"", NoTime, NoTime},
    {u":", NoTime, NoTime},
    {u"::", NoTime, NoTime},
    // Separators before the hour are skipped; text after the minute is not read.
    {u":10:30", At(10, 30), At(10, 30)},
    {u"10:30:45", At(10, 30), At(10, 30)},
    {u"10:", At(10, 0), At(10, 0)},
    {u"x:30", At(12, 30), At(0, 30)},
};

TEST(TimeTextTest, ParsesInBothStyles)
{
    for (const TimeCase& c : TimeCases) {
        const std::string text(c.text.begin(), c.text.end());
        EXPECT_EQ(ParseTime(c.text, Twelve), c.twelveHour) << "12-hour: \"" << text << '"';
        EXPECT_EQ(ParseTime(c.text, TwentyFour), c.twentyFourHour) << "24-hour: \"" << text << '"';
    }
}

// Every time the program can hold reads back from its text, and a 12-hour
// text carries its suffix, so it reads the same in the 24-hour style too.
TEST(TimeTextTest, EveryTimeReadsBackFromItsText)
{
    for (int hour = 0; hour <= 31; ++hour) {
        for (int minute = 0; minute <= 59; ++minute) {
            const PackedTime time = MakePackedTime(hour, minute);
            const std::u16string twelveHour = FormatTime(time, Twelve);
            ASSERT_EQ(ParseTime(twelveHour, Twelve), time) << Describe(time);
            ASSERT_EQ(ParseTime(twelveHour, TwentyFour), time) << Describe(time);
            ASSERT_EQ(ParseTime(FormatTime(time, TwentyFour), TwentyFour), time) << Describe(time);
        }
    }
}

TEST(TimeTextTest, StyleFollowsTheTimeFormatSetting)
{
    EXPECT_EQ(TimeStyleOf(0), Twelve);
    EXPECT_EQ(TimeStyleOf(1), TwentyFour);
    EXPECT_EQ(TimeStyleOf(2), TwentyFour);
}

}  // namespace
}  // namespace dz
