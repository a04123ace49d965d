/*
 * Checks the conversions from option-edit text to setting values. These cover start and final
 * hours under 12- and 24-hour styles, durations where 64 stands for one hour, and unsigned numbers
 * that fall back to 0. They also cover the lead-time cap, the snooze floor and the range each kind
 * of edit accepts. The last two tests check how colour parts pack into one value and that a day
 * check changes one bit.
 */
#include "settings/option_values.h"

#include <gtest/gtest.h>

#include <string>

namespace dz {
namespace {

constexpr TimeStyle k12 = TimeStyle::TwelveHour;
constexpr TimeStyle k24 = TimeStyle::TwentyFourHour;

TEST(OptionValues, HourEditsReadBackWithTheirFallbacks)
{
    struct Case {
        std::u16string text;
        TimeStyle style;
        std::int32_t start;
        std::int32_t final;
    };
    // The same text reads differently as a start and as a final hour, so each case gives both.
    // Empty text and 40:00 both fall back to a start of 8 and a final of 24.
    const Case cases[] = {
        {u"8:00am", k12, 8, 8}, {u"8:00", k12, 8, 20},   {u"13:00", k24, 1, 13},
        {u"", k24, 8, 24},      {u"25:30", k24, 12, 25}, {u"31:00", k24, 12, 31},
        {u"7", k24, 7, 7},      {u"40:00", k24, 8, 24},  {u"12:00", k24, 12, 12},
    };
    for (const Case& c : cases) {
        // Each char16_t is narrowed to a char for the failure message, which is enough for these
        // ASCII texts.
        const std::string shown(c.text.begin(), c.text.end());
        EXPECT_EQ(StartHourFromText(c.text, c.style), c.start) << shown;
        EXPECT_EQ(FinalHourFromText(c.text, c.style), c.final) << shown;
    }
}

TEST(OptionValues, DurationsStopAtFourHoursAndFallBackToOne)
{
    // At 64 per hour, the four-hour cap is 256. A duration of 13:15 reads as 64 + 15, one hour and
    // fifteen minutes.
    EXPECT_EQ(DurationFromText(u"5:00", k24), 4 * 64);
    EXPECT_EQ(DurationFromText(u"0:30", k24), 30);
    EXPECT_EQ(DurationFromText(u"", k24), 64);
    EXPECT_EQ(DurationFromText(u"13:15", k24), 64 + 15);
}

TEST(OptionValues, NumberEditsReadUnsignedNumbersOrZero)
{
    EXPECT_EQ(UnsignedFromText(u"42"), 42);
    EXPECT_EQ(UnsignedFromText(u" 7 "), 7);
    EXPECT_EQ(UnsignedFromText(u""), 0);
    EXPECT_EQ(UnsignedFromText(u"-5"), 0);
    EXPECT_EQ(UnsignedFromText(u"12x"), 0);
    // A number too large for int32 is clamped to its maximum, 2147483647.
    EXPECT_EQ(UnsignedFromText(u"99999999999999999999"), 2147483647);
    // Lead time is capped at 240. A snooze below 3, or one that cannot be read, becomes 3.
    EXPECT_EQ(LeadTimeFromText(u"300"), 240);
    EXPECT_EQ(LeadTimeFromText(u"30"), 30);
    EXPECT_EQ(SnoozeFromText(u"1"), 3);
    EXPECT_EQ(SnoozeFromText(u"abc"), 3);
    EXPECT_EQ(SnoozeFromText(u"20"), 20);
}

TEST(OptionValues, AnEditFitsOnlyWhatItsSettingCanHold)
{
    // Each pair of cases sits on a boundary: 23:59 and 24:00, 31 and 32, 240 and 241, 65535 and
    // 65536, 1440 and 1441. Empty text and -1 do not fit a Byte, even though UnsignedFromText
    // reads them as 0.
    struct Case {
        OptionText kind;
        std::u16string_view text;
        TimeStyle style;
        bool fits;
    };
    // clang-format off
    const Case cases[] = {
        {OptionText::StartHour, u"23:59",  k24, true},  {OptionText::StartHour, u"24:00", k24, false},
        {OptionText::StartHour, u"8:00pm", k12, true},  {OptionText::StartHour, u"25:00", k12, false},
        {OptionText::FinalHour, u"31:00",  k24, true},  {OptionText::FinalHour, u"32:00", k24, false},
        {OptionText::Duration,  u"4:00",   k24, true},  {OptionText::Duration,  u"4:01",  k24, false},
        {OptionText::Duration,  u"14:00",  k24, true},  {OptionText::Byte,      u" 255 ", k24, true},
        {OptionText::Byte,      u"256",    k24, false}, {OptionText::Byte,      u"",      k24, false},
        {OptionText::Byte,      u"-1",     k24, false}, {OptionText::LeadTime,  u"240",   k24, true},
        {OptionText::LeadTime,  u"241",    k24, false}, {OptionText::DayCount,  u"65535", k24, true},
        {OptionText::DayCount,  u"65536",  k24, false}, {OptionText::DayCount,  u"99999999999", k24, false},
        {OptionText::Minutes,   u"1440",   k24, true},  {OptionText::Minutes,   u"1441",  k24, false},
        {OptionText::Minutes,   u"0",      k24, true},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(OptionTextFits(c.kind, c.text, c.style), c.fits) << std::string(c.text.begin(), c.text.end());
}

TEST(OptionValues, ColoursCombineTheirPartsAsTheDeviceDid)
{
    // A red of 300 is not masked to a byte: 0x12C comes back as red 0x2C (44) with the extra 1 in
    // green. Red sits in the lowest byte and blue in the third.
    EXPECT_EQ(ColorFromParts(300, 0, 0), 0x12C);
    const ColorParts parts = PartsOfColor(0x12C);
    EXPECT_EQ(parts.red, 44u);
    EXPECT_EQ(parts.green, 1u);
    EXPECT_EQ(parts.blue, 0u);
    EXPECT_EQ(ColorFromParts(0x10, 0x20, 0x30), 0x302010);
    const ColorParts back = PartsOfColor(0x302010);
    EXPECT_EQ(back.red, 0x10u);
    EXPECT_EQ(back.green, 0x20u);
    EXPECT_EQ(back.blue, 0x30u);
}

TEST(OptionValues, ADayCheckChangesOnlyItsBit)
{
    // Bit 3 is set and bit 0 cleared. Setting bit 6 when it is already set leaves the mask
    // unchanged.
    EXPECT_EQ(WithDayBit(0b1000001, 3, true), 0b1001001);
    EXPECT_EQ(WithDayBit(0b1001001, 0, false), 0b1001000);
    EXPECT_EQ(WithDayBit(0b1001000, 6, true), 0b1001000);
}

}  // namespace
}  // namespace dz
