#include "exchange/calendar_import.h"

#include "calendar/text_convert.h"
#include "exchange/recurrence_reading.h"
#include "repeat/occurrences.h"
#include "repeat/repeat_rule.h"
#include "settings/settings.h"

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

int DaysBetween(PackedDate from, PackedDate to)
{
    int days = 0;
    while (from < to && days <= kMaxDays) {
        NextDay(from);
        ++days;
    }
    return days;
}

// The memo pad's line breaks are CR LF.
std::u16string WithCrLf(std::u16string_view text)
{
    std::u16string converted;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r')) converted += u'\r';
        converted += text[i];
    }
    return converted;
}

PackedTime TimeOf(int minutes) { return static_cast<PackedTime>(MakePackedTime(minutes / 60, minutes % 60)); }

// The days and end time of an occurrence from `start` to `end`.
void SetLength(ItemRecord& item, const CalendarEvent& event, CalendarMoment start, int length)
{
    if (event.allDay) {
        item.ConsecutiveDays = static_cast<std::uint8_t>(std::clamp(length / kMinutesPerDay, 1, kMaxDays));
        return;
    }
    const int endInDay = start.minutes + length;
    if (endInDay <= kLatestEnd && endInDay < kMinutesPerDay + start.minutes) {
        item.ConsecutiveDays = 1;
        item.EndTime = TimeOf(endInDay);
        return;
    }
    // Over several days: the last is the one the end falls on, or the one
    // before when it ends at midnight.
    int lastDay = endInDay / kMinutesPerDay;
    int endTime = endInDay % kMinutesPerDay;
    if (endTime == 0) {
        --lastDay;
        endTime = kMinutesPerDay;
    }
    item.ConsecutiveDays = static_cast<std::uint8_t>(std::clamp(lastDay + 1, 1, kMaxDays));
    item.EndTime = TimeOf(endTime);
}

int LengthOf(const CalendarEvent& event)
{
    return DaysBetween(event.start.date, event.end.date) * kMinutesPerDay + event.end.minutes - event.start.minutes;
}

ItemRecord ItemOf(const CalendarEvent& event, CalendarMoment start, const CodePage& codePage, const Settings& settings)
{
    ItemRecord item;
    ToMultiByte(codePage, event.summary, item.Title, sizeof item.Title);
    ToMultiByte(codePage, event.location, item.Location, sizeof item.Location);
    const int memo = ToMultiByte(codePage, WithCrLf(event.description), item.Memo.bytes, sizeof item.Memo.bytes);
    item.Memo.length = static_cast<std::uint16_t>(std::max(memo, 0));
    item.ItemDate = start.date;
    item.KeyDate = start.date;
    item.HasTime = event.allDay ? 0 : 1;
    item.StartTime = event.allDay ? TimeOf(settings.DefStartTime * 60) : TimeOf(start.minutes);
    item.EndTime = static_cast<PackedTime>(item.StartTime + settings.DefDuration);
    SetLength(item, event, start, LengthOf(event));
    item.AlarmEnabled = event.reminderMinutes ? 1 : 0;
    item.LeadTime = static_cast<std::uint8_t>(std::clamp(event.reminderMinutes.value_or(settings.DefLeadTime), 0, 255));
    item.ShowInMonth = settings.DefMonthView;
    item.ShowInWeek = settings.DefWeekView;
    item.ShowInDay = settings.DefDayView;
    item.Gray = settings.DefGrayView;
    return item;
}

// The rule of ours whose days are the occurrences' own, at the start's
// time every time; nothing when there is none.
std::optional<RepeatRule> RuleOf(const CalendarEvent& event)
{
    if (event.recurrence.empty() || event.extraDates || event.occurrences.empty()) return std::nullopt;
    std::optional<RepeatRule> rule = RuleOfRecurrence(event.recurrence, event.start.date);
    if (!rule) return std::nullopt;
    rule->end = event.occurrences.back().date;
    std::optional<PackedDate> day = FirstOccurrence(*rule, event.start.date);
    for (const CalendarMoment& occurrence : event.occurrences) {
        if (!day || *day != occurrence.date || occurrence.minutes != event.start.minutes) return std::nullopt;
        day = NextOccurrence(*rule, *day);
    }
    if (day) return std::nullopt;
    return rule;
}

using ItemKey = std::tuple<PackedDate, std::uint8_t, std::uint16_t, std::string>;

ItemKey KeyOfItem(const ItemRecord& item)
{
    return {item.ItemDate, item.HasTime, item.StartTime,
            std::string(item.Title, strnlen(item.Title, sizeof item.Title))};
}

}  // namespace

CalendarImport ItemsOfCalendar(const CalendarReading& reading, const CodePage& codePage, const Settings& settings,
                               const HoldsItem& holds)
{
    CalendarImport import;
    import.refused = reading.unreadable;
    std::set<ItemKey> added;
    const auto add = [&](ItemRecord item) {
        if (holds(item) || !added.insert(KeyOfItem(item)).second) {
            ++import.present;
            return;
        }
        import.items.push_back(std::move(item));
    };
    for (const CalendarEvent& event : reading.events) {
        if (event.summary.empty()) {
            import.refused.push_back(event.summary);
            continue;
        }
        if (const std::optional<RepeatRule> rule = RuleOf(event)) {
            ItemRecord item = ItemOf(event, event.start, codePage, settings);
            item.RepeatRule = EncodeRepeatRule(*rule);
            add(std::move(item));
        } else if (event.occurrences.empty()) {
            add(ItemOf(event, event.start, codePage, settings));
        } else if (event.occurrences.size() > kMaxEventItems) {
            import.refused.push_back(event.summary);
        } else {
            for (const CalendarMoment& occurrence : event.occurrences)
                add(ItemOf(event, occurrence, codePage, settings));
        }
    }
    return import;
}

}  // namespace dz
