/*
 * Helpers for the repeat settings: which controls a repeat kind enables, the unit and captions it
 * shows, and AcceptRepeatEntry. That function checks an entry's texts in a fixed order and copies
 * them into a working rule. Fields are written as each check passes, so a returned error leaves
 * the earlier fields of `working` already changed.
 */
#include "dialogs/input/repeat_choice.h"

#include "calendar/date_text.h"
#include "repeat/occurrences.h"

#include <string>

namespace dz {
namespace {

constexpr std::size_t kDayTextChars = 15;
constexpr PackedDate kYearBits = static_cast<PackedDate>(~511u);
constexpr PackedDate kDayBits = 31;

// The unsigned number a text begins with; 0 for a text that is not one.
unsigned long long LeadingNumber(std::u16string_view text)
{
    unsigned long long value = 0;
    for (const char16_t c : text) {
        if (c < u'0' || c > u'9') break;
        // Clamped at 2^40, so a long run of digits cannot overflow; "12x" gives 12.
        value = std::min(value * 10 + static_cast<unsigned>(c - u'0'), 1ULL << 40);
    }
    return value;
}

}  // namespace

RepeatControls EnabledRepeatControls(RepeatKind kind, bool byDate)
{
    switch (kind) {
    case RepeatKind::Daily: return {true, false, false, false, false, false};
    case RepeatKind::Weekly: return {true, false, false, false, true, false};
    // Monthly and yearly set the third flag from byDate and the fourth and fifth from its
    // opposite; only yearly also uses the sixth.
    case RepeatKind::Monthly: return {true, true, byDate, !byDate, !byDate, false};
    case RepeatKind::Yearly: return {true, true, byDate, !byDate, !byDate, !byDate};
    default: return {};
    }
}

std::u16string_view RepeatUnit(RepeatKind kind)
{
    switch (kind) {
    case RepeatKind::Weekly: return u"週間";
    case RepeatKind::Monthly: return u"月間";
    case RepeatKind::Yearly: return u"年間";
    default: return u"日間";
    }
}

std::u16string_view ByDateCaption(RepeatKind kind)
{
    return kind == RepeatKind::Yearly ? u"日付ごと(&D)" : u"毎月日(&B)";
}

std::u16string DayEditText(RepeatKind kind, PackedDate monthDay)
{
    if (kind == RepeatKind::Yearly) return FormatDate(monthDay);
    // Only the low five bits are shown; for example, monthDay 103 gives 103 & 31 = 7, shown as
    // "7".
    const std::string day = std::to_string(monthDay & kDayBits);
    return {day.begin(), day.end()};
}

std::u16string_view RepeatErrorText(RepeatError error)
{
    switch (error) {
    case RepeatError::BadDay: return u"日付が正しくありません。";
    case RepeatError::BadStart: return u"開始日が正しくありません。";
    case RepeatError::BadEnd: return u"終了日が正しくありません。";
    case RepeatError::BadInterval: return u"間隔指定が正しくありません。";
    case RepeatError::NoDays: return u"ﾁｪｯｸﾎﾞｯｸｽを指定して下さい。";
    }
    return {};
}

std::optional<RepeatError> AcceptRepeatEntry(const RepeatEntry& entry, RepeatRule& working)
{
    working.kind = entry.kind;
    working.byPosition = !entry.byDate;

    // Only the first 15 characters are parsed. A result below 32 replaces just the day bits: with
    // monthDay 100 and day 7, (100 & ~31) | 7 = 103. A larger result keeps its low nine bits.
    const std::optional<PackedDate> day = ParseDate(std::u16string_view(entry.dayText).substr(0, kDayTextChars));
    if (!day) return RepeatError::BadDay;
    // A bare day keeps the month; a month/day or a full date gives both.
    working.monthDay = *day < 32 ? static_cast<PackedDate>((working.monthDay & ~kDayBits) | *day)
                                 : static_cast<PackedDate>(*day & ~kYearBits);

    const std::optional<PackedDate> start = ParseDate(entry.startText);
    if (!start) return RepeatError::BadStart;
    working.start = *start;
    const std::optional<PackedDate> end = ParseDate(entry.endText);
    if (!end) return RepeatError::BadEnd;
    working.end = *end;

    const unsigned long long interval = LeadingNumber(entry.intervalText);
    // Empty text, or text that does not start with a digit, gives 0 and is refused.
    if (interval == 0) return RepeatError::BadInterval;
    working.interval = static_cast<std::uint8_t>(interval);

    working.weekdays = entry.weekdays;
    working.weeks = entry.weeks;
    working.months = entry.months;
    const bool byPosition = working.byPosition;
    // Weekly needs a weekday; monthly by position needs a weekday and a week; yearly by position
    // also needs a month. Daily and by-date rules need none.
    const bool missing =
        (entry.kind == RepeatKind::Weekly && working.weekdays == 0) ||
        (entry.kind == RepeatKind::Monthly && byPosition && (working.weekdays == 0 || working.weeks == 0)) ||
        (entry.kind == RepeatKind::Yearly && byPosition &&
         (working.weekdays == 0 || working.weeks == 0 || working.months == 0));
    if (missing) return RepeatError::NoDays;

    // Done last because FirstOccurrence works from the finished rule, with every other field
    // already set.
    working.start = FirstOccurrence(working, working.start);
    return std::nullopt;
}

}  // namespace dz
