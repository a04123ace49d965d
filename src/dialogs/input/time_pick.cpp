/*
 * Keeps the time dialog's state as texts: the hour and minute texts are composed into whichever of
 * start or end the current button names. Times are read with ParseTime, whose packed value holds
 * the hour above the low six bits and the minute in them.
 */
#include "dialogs/input/time_pick.h"

#include <cstdio>

namespace dz {
namespace {

// A start beginning with this marks an untimed item.
constexpr std::u16string_view kNone = u"None";
// The hour face turns to the afternoon from 13:00, so 12:xx still shows the morning face.
constexpr int kAfternoonHour = 13;

std::u16string Ascii(const char* text)
{
    std::u16string wide;
    for (const char* c = text; *c != 0; ++c) wide += static_cast<char16_t>(*c);
    return wide;
}

std::u16string Printed(const char* format, int value)
{
    // Sixteen characters hold any int printed with these formats.
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    return Ascii(text);
}

// The hour and minute texts of a time text; a text that is not a time
// leaves them as they were.
void ReadTime(TimePick& pick, const std::u16string& text, TimeStyle style)
{
    const std::optional<PackedTime> time = ParseTime(text, style);
    if (!time) return;
    // A packed 13:45 is 13 × 64 + 45, read back as "13" and "45"; minutes keep two digits.
    pick.hourText = Printed("%d", *time >> 6);
    pick.minuteText = Printed("%02d", *time & 63);
}

void Compose(TimePick& pick)
{
    std::u16string& text = pick.current == kEndTimeButton ? pick.end : pick.start;
    text = pick.hourText + u":" + pick.minuteText;
}

}  // namespace

TimePick OpenTimePick(std::u16string start, std::u16string end, TimeStyle style)
{
    TimePick pick;
    pick.start = std::move(start);
    pick.end = std::move(end);
    // Both texts are replaced, whatever the end held.
    if (pick.start.starts_with(kNone)) {
        pick.start = u"09:30";
        pick.end = u"18:00";
    }
    // Used when the start does not parse.
    pick.hourText = u"9";
    pick.minuteText = u"00";
    ReadTime(pick, pick.start, style);
    // An unparsable start opens on the morning face.
    const std::optional<PackedTime> time = ParseTime(pick.start, style);
    pick.afternoon = time && (*time >> 6) >= kAfternoonHour;
    return pick;
}

void SelectTimeButton(TimePick& pick, int button, TimeStyle style)
{
    pick.current = button;
    ReadTime(pick, CurrentTimeText(pick), style);
}

void PickHour(TimePick& pick, int face)
{
    // In the afternoon face 12 gives "24".
    pick.hourText = Printed("%d", face + (pick.afternoon ? 12 : 0));
    Compose(pick);
}

void PickMinute(TimePick& pick, int face)
{
    // Face 11 gives "55".
    pick.minuteText = Printed("%02d", face * 5);
    Compose(pick);
}

std::u16string HourFaceCaption(int face, bool afternoon) { return Printed("%d", face + (afternoon ? 12 : 0)); }

const std::u16string& CurrentTimeText(const TimePick& pick)
{
    return pick.current == kEndTimeButton ? pick.end : pick.start;
}

}  // namespace dz
