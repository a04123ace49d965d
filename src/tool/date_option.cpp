#include "tool/date_option.h"

#include "calendar/date_text.h"
#include "calendar/unicode_text.h"

#include <charconv>

namespace dz {

namespace {

// A whole number of one or two digits within 0..limit.
std::optional<int> SmallNumber(std::string_view text, int limit)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text.size() > 2 || error != std::errc{} || end != text.data() + text.size() ||
        value > limit)
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<PackedDate> DateOption(const std::string& text)
{
    const std::optional<PackedDate> date = ParseDate(Utf8ToUtf16(text));
    if (!date || *date < 512) return std::nullopt;
    return date;
}

std::optional<LocalTime> MomentOption(const std::string& text)
{
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos) return std::nullopt;
    const std::string_view time = std::string_view(text).substr(blank + 1);
    const std::size_t colon = time.find(':');
    if (colon == std::string_view::npos || time.size() - colon != 3) return std::nullopt;
    const std::optional<PackedDate> date = DateOption(text.substr(0, blank));
    const std::optional<int> hour = SmallNumber(time.substr(0, colon), 23);
    const std::optional<int> minute = SmallNumber(time.substr(colon + 1), 59);
    if (!date || !hour || !minute) return std::nullopt;
    return LocalTime{YearOf(*date), MonthOf(*date), DayOf(*date), *hour, *minute, 0};
}

}  // namespace dz
