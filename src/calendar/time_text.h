#pragma once

#include "calendar/packed_date.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dz {

// How times are shown and read, after the TimeFormat setting.
enum class TimeStyle { TwelveHour, TwentyFourHour };

// TimeFormat 0 is the 12-hour display; any other value the 24-hour one.
constexpr TimeStyle TimeStyleOf(std::int32_t timeFormat)
{
    return timeFormat == 0 ? TimeStyle::TwelveHour : TimeStyle::TwentyFourHour;
}

// "h:mm" with the hour as stored, so 25:10 stays 25:10.
std::u16string FormatTime24(PackedTime time);

// In the 12-hour style the suffix tells which part of the item's day a time
// is in rather than the half of a clock face: "am" before 13:00 (so 12:30 is
// "12:30am"), "pm" up to 24:59 ("12:15pm" is 24:15) and "md" after the
// following midnight ("1:30md" is 25:30).
std::u16string FormatTime(PackedTime time, TimeStyle style);

// Reads what FormatTime writes in either style, and what people type: a
// missing minute is 0, a single minute digit 0..5 counts in tens ("9:3" is
// 9:30) and a letter a, p or d anywhere sets the part of the day. In the
// 12-hour style a bare hour below 9 is taken as afternoon. Hours up to 31
// are accepted.
std::optional<PackedTime> ParseTime(std::u16string_view text, TimeStyle style);

}  // namespace dz
