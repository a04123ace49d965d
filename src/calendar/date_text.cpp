/*
 * Converts packed dates to and from slash-separated text. FormatDate picks the form from the value
 * ranges of the encoding, and ParseDate splits the text with TakePiece, reads each piece with
 * LeadingNumber and lets the piece count choose which checker validates and packs the numbers.
 */
#include "calendar/date_text.h"

#include "calendar/text_pieces.h"

#include <array>
#include <string>

namespace dz {

namespace {

constexpr int MaxDatePieces = 3;

bool IsMonth(int month) { return month >= 1 && month <= 12; }

bool IsDay(int day) { return day >= 1 && day <= 31; }

// Month and day are range-checked before packing because a larger day would spill into the month
// bits.
std::optional<PackedDate> FullDate(int year, int month, int day)
{
    if (year < FirstYear || year > LastYear || !IsMonth(month) || !IsDay(day)) return std::nullopt;
    const PackedDate date = MakePackedDate(year, month, day);
    // For example, 2024/2/30 packs, but DaysInMonth gives 29, so it is rejected.
    if (day > DaysInMonth(date)) return std::nullopt;
    return date;
}

std::optional<PackedDate> YearLessDate(int month, int day)
{
    if (!IsMonth(month) || !IsDay(day)) return std::nullopt;
    const auto date = MakeYearLessDate(month, day);
    // A year-less date has no leap year, so "2/29" fails here against 28 days.
    if (day > DaysInMonth(date)) return std::nullopt;
    return date;
}

std::optional<PackedDate> DayOnly(int day)
{
    if (!IsDay(day)) return std::nullopt;
    return static_cast<PackedDate>(day);
}

}  // namespace

std::u16string FormatDate(PackedDate date)
{
    const std::string day = std::to_string(DayOf(date));
    // Values below 32 hold only a day and 32..511 a month and day, so the form follows from the
    // number alone.
    if (date < 32) return WidenAscii(day);
    const std::string monthDay = std::to_string(MonthOf(date)) + '/' + day;
    if (date < 512) return WidenAscii(monthDay);
    return WidenAscii(std::to_string(YearOf(date)) + '/' + monthDay);
}

std::optional<PackedDate> ParseDate(std::u16string_view text)
{
    std::array<int, MaxDatePieces> values{};
    int count = 0;
    std::u16string_view rest = text;
    // At most three pieces are read, so anything after the third is never looked at; an empty or
    // all-slash text gives no piece and count 0.
    while (count < MaxDatePieces) {
        const std::optional<std::u16string_view> piece = TakePiece(rest, u"/");
        if (!piece) break;
        values[count++] = LeadingNumber(*piece);
    }

    switch (count) {
    case 3: return FullDate(values[0], values[1], values[2]);
    case 2: return YearLessDate(values[0], values[1]);
    case 1: return DayOnly(values[0]);
    default: return std::nullopt;
    }
}

}  // namespace dz
