/*
 * Reads the options sheet's edit texts back into setting values and checks whether a text fits its
 * edit. Times are PackedTime values in which an hour counts 64, so noon is 768 and HourOf divides
 * by 64. The *FromText readers bend bad or out-of-range text into a usable value. OptionTextFits
 * instead answers whether the text lies inside its range.
 */
#include "settings/option_values.h"

#include <algorithm>
#include <limits>

namespace dz {
namespace {

constexpr PackedTime kNoon = 12 * 64;
constexpr PackedTime kLongestDuration = 4 * 64;
constexpr PackedTime kDefaultDuration = 64;

// Only a time strictly after 12:00 loses 12 hours: 20:00 (1280) becomes 512, hour 8, while 12:00
// itself stays 768, hour 12.
PackedTime FromNoon(PackedTime time) { return time > kNoon ? static_cast<PackedTime>(time - kNoon) : time; }

int HourOf(PackedTime time) { return time / 64; }

// The decimal number between spaces, stopping at `limit`; nothing for an
// empty text or any other character.
std::optional<std::int64_t> NumberOf(std::u16string_view text, std::int64_t limit)
{
    while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == u' ') text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (const char16_t c : text) {
        if (c < u'0' || c > u'9') return std::nullopt;
        // Clamping at every digit keeps the value at most `limit`, so a long run of digits cannot
        // overflow.
        value = std::min(value * 10 + (c - u'0'), limit);
    }
    return value;
}

bool NumberWithin(std::u16string_view text, std::int64_t lowest, std::int64_t highest)
{
    // The limit one above `highest` makes an over-large number read as just past the range and be
    // refused, not clamped into it: "300" for 0..255 reads 256, which fails.
    const std::optional<std::int64_t> value = NumberOf(text, highest + 1);
    return value && *value >= lowest && *value <= highest;
}

}  // namespace

std::int32_t StartHourFromText(std::u16string_view text, TimeStyle style)
{
    // Only the first 15 characters are parsed.
    const std::optional<PackedTime> time = ParseTime(text.substr(0, 15), style);
    if (!time) return 8;
    // The cap of 12 applies once FromNoon still leaves more, as a parsed 25:00 would (1600 - 768 =
    // 832, hour 13).
    return std::min(HourOf(FromNoon(*time)), 12);
}

std::int32_t FinalHourFromText(std::u16string_view text, TimeStyle style)
{
    const std::optional<PackedTime> time = ParseTime(text.substr(0, 15), style);
    if (!time) return 24;
    return std::min(HourOf(*time), 31);
}

PackedTime DurationFromText(std::u16string_view text, TimeStyle style)
{
    const std::optional<PackedTime> time = ParseTime(text, style);
    if (!time) return kDefaultDuration;
    // 13:30 reads as 1:30; anything above 4:00 after that stops at 4:00.
    return std::min(FromNoon(*time), kLongestDuration);
}

std::int32_t UnsignedFromText(std::u16string_view text)
{
    // The int32 limit keeps the cast in range; unreadable text gives 0.
    return static_cast<std::int32_t>(NumberOf(text, std::numeric_limits<std::int32_t>::max()).value_or(0));
}

std::int32_t LeadTimeFromText(std::u16string_view text) { return std::min(UnsignedFromText(text), 240); }

std::int32_t SnoozeFromText(std::u16string_view text) { return std::max(UnsignedFromText(text), 3); }

bool OptionTextFits(OptionText kind, std::u16string_view text, TimeStyle style)
{
    // StartHour and FinalHour share the same 15-character cut as the readers; Duration parses the
    // whole text, as DurationFromText does.
    const auto time = [&] { return ParseTime(text.substr(0, 15), style); };
    switch (kind) {
    case OptionText::StartHour: {
        const std::optional<PackedTime> start = time();
        // The raw hour is checked here, without FromNoon, so 20:00 fits even though
        // StartHourFromText stores it as 8.
        return start && HourOf(*start) <= 23;
    }
    case OptionText::FinalHour: {
        const std::optional<PackedTime> end = time();
        return end && HourOf(*end) <= 31;
    }
    case OptionText::Duration: {
        const std::optional<PackedTime> duration = ParseTime(text, style);
        return duration && FromNoon(*duration) <= kLongestDuration;
    }
    case OptionText::Byte: return NumberWithin(text, 0, 255);
    case OptionText::LeadTime: return NumberWithin(text, 0, 240);
    case OptionText::DayCount: return NumberWithin(text, 0, 65535);
    case OptionText::Minutes: return NumberWithin(text, 0, kMaxSyncMinutes);
    }
    return false;
}

std::int32_t ColorFromParts(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    // A part above 255 ORs into the next byte: red 300 (0x12C) sets bit 8, green's lowest bit.
    return static_cast<std::int32_t>(red | (green << 8) | (blue << 16));
}

ColorParts PartsOfColor(std::int32_t color)
{
    const auto value = static_cast<std::uint32_t>(color);
    // Each part is masked to its byte; the top byte is dropped.
    return {value & 255, (value >> 8) & 255, (value >> 16) & 255};
}

std::int32_t WithDayBit(std::int32_t mask, int bit, bool on)
{
    // bit must lie in 0..30 for the shift to stay within a positive int32.
    const std::int32_t flag = 1 << bit;
    return on ? (mask | flag) : (mask & ~flag);
}

}  // namespace dz
