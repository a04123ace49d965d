#pragma once

#include "calendar/time_text.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace dz {

// How the options sheet reads its edits back into the settings. Texts that
// do not read fall back to a value that keeps the program usable; no
// message is shown.

// 表示開始時: the hour the day's ladder starts at; a time after 12:00 counts
// from noon, so 20:00 and 8:00pm both mean 8. Unreadable: 8.
std::int32_t StartHourFromText(std::u16string_view text, TimeStyle style);

// 表示終了時: the hour the ladder ends at, up to 31. Unreadable: 24.
std::int32_t FinalHourFromText(std::u16string_view text, TimeStyle style);

// 時刻 of a new item's alarm notice: a time after 12:00 counts from noon;
// at most 4:00. Unreadable: 1:00.
PackedTime DurationFromText(std::u16string_view text, TimeStyle style);

// A number edit: an unsigned decimal number; anything else, an empty text
// included, reads as 0. Numbers too large for a setting stop at its limit.
std::int32_t UnsignedFromText(std::u16string_view text);

// Minutes between two syncs, at most a day's 1440.
inline constexpr std::int32_t kMaxSyncMinutes = 1440;

// 前通知: minutes of lead, at most 240.
std::int32_t LeadTimeFromText(std::u16string_view text);

// 再通知: minutes until a snoozed alarm rings again, at least 3.
std::int32_t SnoozeFromText(std::u16string_view text);

// What an edit of the sheet can hold. Texts outside it are refused with
// the field named, not bent into range.
enum class OptionText {
    StartHour,  // a time of day, 0:00 to 23:59
    FinalHour,  // a time up to 31:59, past midnight included
    Duration,   // a time of at most 4:00, counted from noon after 12:00
    Byte,       // a number from 0 to 255
    LeadTime,   // minutes from 0 to 240
    DayCount,   // a number from 0 to 65535
    Minutes,    // minutes from 0 to a day's 1440
};
bool OptionTextFits(OptionText kind, std::u16string_view text, TimeStyle style);

// A colour from its three numbers, each shifted into its byte and combined
// by OR: as on the device, a number above 255 spills into the next byte.
std::int32_t ColorFromParts(std::uint32_t red, std::uint32_t green, std::uint32_t blue);

struct ColorParts {
    std::uint32_t red = 0;
    std::uint32_t green = 0;
    std::uint32_t blue = 0;
};
ColorParts PartsOfColor(std::int32_t color);

// Sets or clears one bit of a day mask, leaving the others.
std::int32_t WithDayBit(std::int32_t mask, int bit, bool on);

}  // namespace dz
