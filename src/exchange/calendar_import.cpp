#include "exchange/calendar_import.h"

#include "calendar/date_text.h"
#include "calendar/line_breaks.h"
#include "calendar/text_convert.h"
#include "exchange/recurrence_reading.h"
#include "exchange/series_pieces.h"
#include "repeat/repeat_rule.h"
#include "settings/settings.h"
#include "store/memo_tags.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <set>
#include <tuple>

namespace dz {

namespace {

constexpr int kMaxDays = 255;
constexpr int kMinutesPerDay = 24 * 60;
constexpr int kLatestEnd = 31 * 60 + 59;  // the latest time of a day a record can hold
constexpr int kLongestLead = 255;         // minutes; the most a record's lead holds

int DaysBetween(PackedDate from, PackedDate to)
{
    int days = 0;
    while (from < to && days <= kMaxDays) {
        NextDay(from);
        ++days;
    }
    return days;
}

PackedTime TimeOf(int minutes) { return static_cast<PackedTime>(MakePackedTime(minutes / 60, minutes % 60)); }

// The days and end time of an occurrence from `start` to `end`. An end
// before the start's time of day on the day after a day of the item is
// that day's end past 24:00, as the item itself writes it; the latest a
// day can end is 31:59.
void SetLength(ItemRecord& item, const CalendarEvent& event, CalendarMoment start, int length)
{
    if (event.allDay) {
        item.ConsecutiveDays = static_cast<std::uint8_t>(std::clamp(length / kMinutesPerDay, 1, kMaxDays));
        return;
    }
    const int endInDay = start.minutes + length;
    // The day the end falls on, counted from the first, and its time there.
    const int endDay = endInDay / kMinutesPerDay;
    const int endTime = endInDay % kMinutesPerDay;
    const bool pastMidnight = endDay > 0 && endTime < start.minutes && endTime + kMinutesPerDay <= kLatestEnd;
    const bool atMidnight = endDay > 0 && endTime == 0;
    const int lastDay = pastMidnight || atMidnight ? endDay - 1 : endDay;
    item.ConsecutiveDays = static_cast<std::uint8_t>(std::clamp(lastDay + 1, 1, kMaxDays));
    item.EndTime = TimeOf(lastDay == endDay ? endTime : endTime + kMinutesPerDay);
}

int LengthOf(const CalendarEvent& event)
{
    return DaysBetween(event.start.date, event.end.date) * kMinutesPerDay + event.end.minutes - event.start.minutes;
}

// The memo: the description with the colour and icon tags that came in
// properties of our own.
std::u16string MemoOf(const CalendarEvent& event)
{
    const std::u16string text = WithCrLf(event.description);
    if (!event.color && !event.icon) return text;
    return MemoWithTags(text, event.icon.value_or(-1), event.color.value_or(0));
}

// A completed task becomes the item the ToDo view leaves when it marks one
// done: a normal item whose title tells the day.
std::u16string TitleOf(const CalendarEvent& event)
{
    if (!event.completed) return event.summary;
    return event.summary + u"(Done " + FormatDate(*event.completed) + u")";
}

ItemRecord ItemOf(const CalendarEvent& event, CalendarMoment start, const CodePage& codePage, const Settings& settings)
{
    ItemRecord item;
    ToMultiByte(codePage, TitleOf(event), item.Title, sizeof item.Title);
    ToMultiByte(codePage, event.location, item.Location, sizeof item.Location);
    const int memo = ToMultiByte(codePage, MemoOf(event), item.Memo.bytes, sizeof item.Memo.bytes);
    item.Memo.length = static_cast<std::uint16_t>(std::max(memo, 0));
    const MemoTags tags = ReadMemoTags(ToWide(codePage, std::string_view(item.Memo.bytes, item.Memo.length)));
    item.ItemColor = tags.color;
    item.ItemIcon = tags.icon;
    item.ItemDate = start.date;
    item.KeyDate = start.date;
    item.HasTime = event.allDay ? 0 : 1;
    item.StartTime = event.allDay ? TimeOf(settings.DefStartTime * 60) : TimeOf(start.minutes);
    item.EndTime = static_cast<PackedTime>(item.StartTime + settings.DefDuration);
    SetLength(item, event, start, LengthOf(event));
    const bool keptReminder =
        event.reminderMinutes && *event.reminderMinutes >= 0 && *event.reminderMinutes <= kLongestLead;
    item.AlarmEnabled = keptReminder ? 1 : 0;
    item.LeadTime = static_cast<std::uint8_t>(
        std::clamp(keptReminder ? *event.reminderMinutes : settings.DefLeadTime, 0, kLongestLead));
    item.Secret = event.secret ? 1 : 0;
    item.ToDo = event.toDo && !event.completed ? 1 : 0;
    item.ShowInMonth = settings.DefMonthView;
    item.ShowInWeek = settings.DefWeekView;
    item.ShowInDay = settings.DefDayView;
    item.Gray = settings.DefGrayView;
    return item;
}

// The pieces the series is kept as: rules of ours where they give its
// days, lone occurrences elsewhere.
std::vector<SeriesPiece> PiecesOf(const CalendarEvent& event)
{
    const std::optional<RepeatRule> rule =
        event.recurrence.empty() ? std::nullopt : RuleOfRecurrence(event.recurrence, event.start.date);
    if (rule) return PiecesOfSeries(*rule, event.occurrences, event.excepted);
    std::vector<SeriesPiece> pieces;
    for (const CalendarMoment& occurrence : event.occurrences) pieces.push_back({occurrence, std::nullopt, {}});
    return pieces;
}

using ItemKey = std::tuple<PackedDate, std::uint8_t, std::uint16_t, std::string, std::string>;

ItemKey KeyOfItem(const ItemRecord& item)
{
    return {item.ItemDate, item.HasTime, item.StartTime,
            std::string(item.Title, strnlen(item.Title, sizeof item.Title)),
            std::string(item.Memo.bytes, item.Memo.length)};
}

std::u16string Named(const CalendarEvent& event, std::u16string_view what)
{
    return event.summary + u": " + std::u16string(what);
}

}  // namespace

CalendarImport ItemsOfCalendar(const CalendarReading& reading, const CodePage& codePage, const Settings& settings,
                               const HoldsItem& holds, PackedDate singlesUntil)
{
    CalendarImport import;
    import.refused = reading.unreadable;
    for (const std::u16string& skipped : reading.skipped) import.notes.push_back(skipped + u": not imported");
    std::set<ItemKey> added;
    const auto add = [&](ItemRecord item, std::vector<PackedDate> leftOut) {
        if (holds(item) || !added.insert(KeyOfItem(item)).second) {
            ++import.present;
            return;
        }
        import.items.push_back(std::move(item));
        import.leftOut.push_back(std::move(leftOut));
    };
    for (const CalendarEvent& event : reading.events) {
        if (event.summary.empty()) {
            import.refused.push_back(event.summary);
            continue;
        }
        for (const std::u16string& loss : event.losses) import.notes.push_back(Named(event, loss));
        if (event.reminderMinutes && *event.reminderMinutes < 0)
            import.notes.push_back(Named(event, u"a reminder after the start is not kept"));
        if (event.reminderMinutes && *event.reminderMinutes > kLongestLead)
            import.notes.push_back(Named(event, u"a reminder more than 255 minutes before the start is not kept"));
        if (event.occurrences.empty()) {
            add(ItemOf(event, event.start, codePage, settings), {});
            continue;
        }
        // Lone occurrences are kept up to a bound, so that an endless
        // series no rule of ours gives becomes neither thousands of items
        // nor nothing.
        std::size_t kept = 0;
        std::optional<PackedDate> lastLone;
        bool cut = false;
        for (const SeriesPiece& piece : PiecesOf(event)) {
            if (kept == kMaxEventItems || (!piece.rule && piece.start.date > singlesUntil)) {
                cut = true;
                continue;
            }
            ItemRecord item = ItemOf(event, piece.start, codePage, settings);
            if (piece.rule)
                item.RepeatRule = EncodeRepeatRule(*piece.rule);
            else
                lastLone = piece.start.date;
            add(std::move(item), piece.leftOut);
            ++kept;
        }
        if (cut)
            import.notes.push_back(Named(event, u"its repeats are kept as single items up to " +
                                                    FormatDate(lastLone.value_or(event.start.date))));
    }
    return import;
}

PackedDate SinglesUntil(PackedDate today)
{
    const int year = std::min(YearOf(today) + 2, LastYear);
    const int day = std::min(DayOf(today), DaysInMonth(MakePackedDate(year, MonthOf(today), 1)));
    return MakePackedDate(year, MonthOf(today), day);
}

}  // namespace dz
