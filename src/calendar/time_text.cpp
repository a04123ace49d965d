#include "calendar/time_text.h"

#include "calendar/text_pieces.h"

#include <string>

namespace dz {

namespace {

constexpr PackedTime OnePm = 13 * 64;
constexpr PackedTime OneAfterMidnight = 25 * 64;

constexpr int LastHour = 31;
constexpr int LastMinute = 59;

// The hour below which the 12-hour suffixes move a time.
constexpr int FirstUnshiftedHour = 13;
// In the 12-hour style a bare hour below this one is an afternoon hour:
// nobody books 3 in the morning by typing "3:00".
constexpr int FirstHourTakenAsWritten = 9;

std::u16string ClockText(int hour, int minute, std::string_view suffix)
{
    std::string text = std::to_string(hour) + ':';
    if (minute < 10) text += '0';
    text += std::to_string(minute);
    text += suffix;
    return WidenAscii(text);
}

bool Contains(std::u16string_view text, std::u16string_view letters)
{
    return text.find_first_of(letters) != std::u16string_view::npos;
}

// The hours a suffix letter adds, if the text has one: a morning letter wins
// over an afternoon one, and that over the after-midnight one.
std::optional<int> SuffixHours(std::u16string_view text)
{
    if (Contains(text, u"Aa")) return 0;
    if (Contains(text, u"Pp")) return 12;
    if (Contains(text, u"Dd")) return 24;
    return std::nullopt;
}

// A lone digit 0..5 after the colon is the tens of the minute.
int MinuteOf(std::u16string_view piece)
{
    const int value = LeadingNumber(piece);
    const bool tensDigit = !piece.empty() && piece[0] >= u'0' && piece[0] <= u'5';
    const bool alone = piece.size() < 2 || piece[1] < u'0' || piece[1] > u'9';
    return tensDigit && alone ? value * 10 : value;
}

}  // namespace

std::u16string FormatTime24(PackedTime time) { return ClockText(time >> 6, time & 63, ""); }

std::u16string FormatTime(PackedTime time, TimeStyle style)
{
    if (style == TimeStyle::TwentyFourHour) return FormatTime24(time);
    const int hour = time >> 6;
    const int minute = time & 63;
    if (time < OnePm) return ClockText(hour, minute, "am");
    if (time < OneAfterMidnight) return ClockText(hour - 12, minute, "pm");
    return ClockText(hour - 24, minute, "md");
}

std::optional<PackedTime> ParseTime(std::u16string_view text, TimeStyle style)
{
    if (text.empty()) return std::nullopt;
    const std::optional<int> suffixHours = SuffixHours(text);

    std::u16string_view rest = text;
    const std::optional<std::u16string_view> hourPiece = TakePiece(rest, u":");
    if (!hourPiece) return std::nullopt;
    const std::optional<std::u16string_view> minutePiece = TakePiece(rest, u"apmAPM");

    const int minute = minutePiece ? MinuteOf(*minutePiece) : 0;
    if (minute > LastMinute) return std::nullopt;

    int hour = LeadingNumber(*hourPiece);
    int addedHours = suffixHours.value_or(0);
    if (!suffixHours && style == TimeStyle::TwelveHour && hour < FirstHourTakenAsWritten) addedHours = 12;
    if (hour < FirstUnshiftedHour) hour += addedHours;
    if (hour > LastHour) return std::nullopt;
    return MakePackedTime(hour, minute);
}

}  // namespace dz
