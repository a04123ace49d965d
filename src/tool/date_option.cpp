/*
 * Turns command-line words into dates and minutes. DateOption reads Y/M/D through the calendar's
 * date parser. MomentOption splits "Y/M/D H:MM" at the first blank and the colon after it.
 * ReadDateOptions walks option/value pairs and stores each date through the reference held by the
 * matching slot, which writes straight into the caller's variable. The overloads that take
 * `option` also print a usage message naming the option and the rejected text.
 */
#include "tool/date_option.h"

#include "calendar/date_text.h"
#include "calendar/unicode_text.h"
#include "tool/usage_error.h"

#include <algorithm>
#include <charconv>

namespace dz {

namespace {

// A whole number of one or two digits within 0..limit.
std::optional<int> SmallNumber(std::string_view text, int limit)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "7" and "07" both read as 7. "123" is refused by its length, and "5x" because from_chars
    // stops before the end.
    if (text.empty() || text.size() > 2 || error != std::errc{} || end != text.data() + text.size() || value > limit)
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

bool ReadDateOptions(const ToolArguments& arguments, std::size_t first, std::initializer_list<DateOptionSlot> slots,
                     std::ostream& err)
{
    // Each pass consumes an option and its value. A repeated option overwrites the date it set
    // earlier.
    for (std::size_t i = first; i < arguments.size(); i += 2) {
        const auto slot = std::ranges::find_if(slots, [&](const DateOptionSlot& s) { return s.name == arguments[i]; });
        if (slot == slots.end()) {
            UnexpectedWord(arguments, i, err);
            return false;
        }
        // An option that is the last word has no value to read.
        if (i + 1 == arguments.size()) {
            MissingValue(arguments[i], "a date", err);
            return false;
        }
        const std::optional<PackedDate> date = DateOption(arguments[i], arguments[i + 1], err);
        if (!date) return false;
        // The slot itself is const, but its `date` member is a reference, so this assignment
        // updates the caller's variable.
        slot->date = *date;
    }
    return true;
}

std::optional<PackedDate> DateOption(const std::string& option, const std::string& text, std::ostream& err)
{
    const std::optional<PackedDate> date = DateOption(text);
    if (!date)
        UsageError(err, option + ": " + Quoted(text) + " is not a date from 1951/1/1 to 2077/12/31 written Y/M/D");
    return date;
}

std::optional<LocalTime> MomentOption(const std::string& option, const std::string& text, std::ostream& err)
{
    const std::optional<LocalTime> moment = MomentOption(text);
    if (!moment)
        UsageError(err, option + ": " + Quoted(text) +
                            " is not a minute written \"Y/M/D H:MM\" (24-hour, quoted as one word)");
    return moment;
}

std::optional<LocalTime> MomentOption(const std::string& text)
{
    // In "Y/M/D 9:05" the blank splits the text into "Y/M/D" and "9:05". A text without any blank
    // is refused.
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos) return std::nullopt;
    const std::string_view time = std::string_view(text).substr(blank + 1);
    const std::size_t colon = time.find(':');
    // Exactly two characters must follow the colon, so "9:05" passes while "9:5" and "9:055" do
    // not. The hour may have one or two digits.
    if (colon == std::string_view::npos || time.size() - colon != 3) return std::nullopt;
    const std::optional<PackedDate> date = DateOption(text.substr(0, blank));
    const std::optional<int> hour = SmallNumber(time.substr(0, colon), 23);
    const std::optional<int> minute = SmallNumber(time.substr(colon + 1), 59);
    if (!date || !hour || !minute) return std::nullopt;
    // Seconds are always 0, since the option names a minute.
    return LocalTime{YearOf(*date), MonthOf(*date), DayOf(*date), *hour, *minute, 0};
}

}  // namespace dz
