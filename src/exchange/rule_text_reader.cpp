/*
 * Reads the blank-separated text form of a repeat rule into a RepeatRule. The words are, in order,
 * a kind, a start date, an end date, an interval, "Pos" or "Date", and a month/day, followed by
 * any number of weekday, week or month names. TakePiece consumes each word from the rest of the
 * text, and the first missing or unreadable required word returns false. Fields are written as
 * they are read and the sets are OR'd into rather than cleared, so a failed read leaves the rule
 * partly written and earlier set bits stay.
 */
#include "exchange/rule_text_reader.h"

#include "calendar/date_text.h"
#include "calendar/text_pieces.h"
#include "exchange/leading_decimal.h"
#include "repeat/repeat_rule_names.h"

#include <algorithm>
#include <optional>
#include <span>

namespace dz {

namespace {

constexpr std::u16string_view kBlank = u" ";
// Keeps a date's month and day bits, the split recurrence reading uses as 0x1E0 for the month and
// the low bits for the day; the year is dropped.
constexpr PackedDate kMonthDayBits = 0x1FF;

// The position of the word in the table, counting from 1 as set members do.
std::optional<int> MemberNamed(std::u16string_view word, std::span<const std::u16string_view> names)
{
    const auto found = std::find(names.begin(), names.end(), word);
    if (found == names.end()) return std::nullopt;
    return static_cast<int>(found - names.begin()) + 1;
}

std::optional<RepeatKind> KindNamed(std::u16string_view word)
{
    // Member 1 would give kind 0 and is refused, so every later name maps to its position minus
    // one.
    const std::optional<int> member = MemberNamed(word, RepeatKindNames);
    if (!member || *member == 1) return std::nullopt;
    return static_cast<RepeatKind>(*member - 1);
}

std::optional<PackedDate> DateWord(std::u16string_view& rest)
{
    // A missing word and an unparsable one both give nothing.
    const std::optional<std::u16string_view> word = TakePiece(rest, kBlank);
    return word ? ParseDate(*word) : std::nullopt;
}

// The month/day is taken as written whenever the month is 1 to 12 and the
// day 1 to 31, even where that month is shorter: a monthly rule made on an
// April item for the 31st is written "4/31", and only its day matters.
std::optional<PackedDate> MonthDayWord(std::u16string_view& rest)
{
    const std::optional<std::u16string_view> word = TakePiece(rest, kBlank);
    if (!word) return std::nullopt;
    std::u16string_view pieces = *word;
    const std::optional<std::u16string_view> month = TakePiece(pieces, u"/");
    const std::optional<std::u16string_view> day = TakePiece(pieces, u"/");
    // The word must have exactly two "/" pieces, with a month of 0 to 12 and a day of 1 to 31;
    // anything else falls back to ParseDate on the whole word.
    if (month && day && !TakePiece(pieces, u"/")) {
        const int monthNumber = LeadingNumber(*month);
        const int dayNumber = LeadingNumber(*day);
        if (monthNumber >= 0 && monthNumber <= 12 && dayNumber >= 1 && dayNumber <= 31)
            return MakeYearLessDate(monthNumber, dayNumber);
    }
    return ParseDate(*word);
}

void AddSetMember(std::u16string_view word, RepeatRule& rule)
{
    // A word is tried as a weekday, then a week, then a month name; a word in none of the tables
    // is skipped without failing the read.
    if (const auto weekday = MemberNamed(word, WeekdayNames)) {
        rule.weekdays |= static_cast<std::uint8_t>(MaskBit(*weekday));
    } else if (const auto week = MemberNamed(word, WeekNames)) {
        rule.weeks |= static_cast<std::uint8_t>(MaskBit(*week));
    } else if (const auto month = MemberNamed(word, MonthNames)) {
        rule.months |= static_cast<std::uint16_t>(MaskBit(*month));
    }
}

}  // namespace

bool ReadRuleText(std::u16string_view text, RepeatRule& rule)
{
    std::u16string_view rest = text;
    const std::optional<std::u16string_view> kindWord = TakePiece(rest, kBlank);
    const std::optional<RepeatKind> kind = kindWord ? KindNamed(*kindWord) : std::nullopt;
    if (!kind) return false;
    rule.kind = *kind;

    const std::optional<PackedDate> start = DateWord(rest);
    if (!start) return false;
    rule.start = *start;
    const std::optional<PackedDate> end = DateWord(rest);
    if (!end) return false;
    rule.end = *end;

    const std::optional<std::u16string_view> intervalWord = TakePiece(rest, kBlank);
    // A missing interval word, or one that gives 0 after the cast to a byte, is refused next.
    rule.interval = static_cast<std::uint8_t>(intervalWord ? LeadingDecimal(*intervalWord) : 0);
    if (rule.interval == 0) return false;

    const std::optional<std::u16string_view> orderWord = TakePiece(rest, kBlank);
    // A missing word equals neither "Pos" nor "Date" and fails; "Date" leaves byPosition as the
    // caller set it.
    if (orderWord == u"Pos") {
        rule.byPosition = true;
    } else if (orderWord != u"Date") {
        return false;
    }

    const std::optional<PackedDate> monthDay = MonthDayWord(rest);
    if (!monthDay) return false;
    rule.monthDay = *monthDay & kMonthDayBits;
    // Set only once every required word has been read, so a rule that fails partway never has
    // present set by this read.
    rule.present = true;

    while (const std::optional<std::u16string_view> word = TakePiece(rest, kBlank)) AddSetMember(*word, rule);
    return true;
}

}  // namespace dz
