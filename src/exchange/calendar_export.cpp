/*
 * Turns schedule item records into calendar appointments and adds them to a CalendarStore.
 * ExportToCalendar first scans the whole store to collect the stored days of every repeating
 * series, then scans the filtered range. It converts each item once, from the record of its first
 * day, attaches its series' days when it repeats, and adds only appointments the calendar does not
 * already hold. Both scans read through the same bound item record, one after the other.
 */
#include "exchange/calendar_export.h"

#include "calendar/day_count.h"
#include "calendar/text_convert.h"
#include "exchange/range_scan.h"
#include "exchange/recurrence_text.h"
#include "repeat/repeat_rule.h"
#include "store/memo_tags.h"

#include <cstring>
#include <map>
#include <string_view>
#include <utility>

namespace dz {

namespace {

template <std::size_t Size>
std::u16string TextOf(const CodePage& codePage, const char (&field)[Size])
{
    // strnlen caps the length at Size, so a field that fills its buffer with no terminator is
    // still read whole.
    return ToWide(codePage, std::string_view(field, strnlen(field, Size)));
}

PackedDate LastDay(const ItemRecord& item)
{
    PackedDate day = item.ItemDate;
    // A ConsecutiveDays of 1 or less leaves ItemDate; 3 steps forward twice.
    for (int i = 1; i < item.ConsecutiveDays; ++i) NextDay(day);
    return day;
}

// The memo without its tags, and the tags it had.
void SetBody(Appointment& appointment, std::u16string_view memo)
{
    std::u16string_view body = memo;
    const MemoTags tags = TakeMemoTags(body);
    const std::size_t cut = memo.size() - body.size();
    // A colour tag is recognised only as the last tag-length chunk of the memo.
    const bool coloured = cut > 0 && memo.substr(memo.size() - kMemoTagLength).starts_with(kColorTagPrefix);
    if (coloured) appointment.color = tags.color;
    // The icon counts only when the tags cut are exactly the icon tag, plus the colour tag when
    // there is one; a lone colour tag sets the colour alone.
    if (cut == (coloured ? 2 : 1) * kMemoTagLength) appointment.icon = tags.icon;
    appointment.body = std::u16string(body);
}

// A series is known by the serial its records share and its first day.
using SeriesKey = std::pair<std::uint32_t, PackedDate>;

// The days the schedule holds an occurrence of each series on, whatever
// the range, so that the rule written can be checked against them.
std::optional<std::map<SeriesKey, std::vector<PackedDate>>> StoredSeriesDays(ScheduleStore& store, ItemRecord& item)
{
    std::map<SeriesKey, std::vector<PackedDate>> days;
    RangeFilter everything;
    everything.afterChecked = true;
    ComputeInterval(everything);
    const bool read = ScanRange<ItemRecord>(store, item, everything, [&](ItemRecord& record) {
        // Records with an empty repeat rule belong to no series and are left out.
        if (record.RepeatRule.length == 0) return ScanStep::Next;
        // The further days of an occurrence over several days start none.
        std::vector<PackedDate>& series = days[{record.Serial, record.ItemDate}];
        // Example: an occurrence two days long on days 10 and 11, then 17: 10 is pushed, 11 is one
        // day after it (<2) and skipped, and 17 is pushed.
        if (series.empty() || DaysBetween(series.back(), record.KeyDate) >= record.ConsecutiveDays)
            series.push_back(record.KeyDate);
        return ScanStep::Next;
    });
    // A failed scan stops the export before anything is added.
    if (!read) return std::nullopt;
    return days;
}

}  // namespace

Appointment AppointmentOf(const ItemRecord& item, const CodePage& codePage, bool withReminder)
{
    Appointment appointment;
    appointment.subject = TextOf(codePage, item.Title);
    appointment.location = TextOf(codePage, item.Location);
    SetBody(appointment, ToWide(codePage, std::string_view(item.Memo.bytes, item.Memo.length)));
    appointment.secret = item.Secret != 0;
    appointment.toDo = item.ToDo != 0;
    appointment.startDate = item.ItemDate;
    appointment.endDate = LastDay(item);
    if (item.HasTime) {
        appointment.startMinutes = TimeToMinutes(item.StartTime);
        appointment.endMinutes = TimeToMinutes(item.EndTime);
    }
    // The reminder needs both the caller's flag and the item's alarm; LeadTime is taken as
    // minutes.
    if (withReminder && item.AlarmEnabled) appointment.reminderMinutes = item.LeadTime;
    const RepeatRule rule = DecodeRepeatRule(item.RepeatRule);
    appointment.recurrence = RecurrenceText(rule);
    appointment.recurrenceEnd = rule.end;
    return appointment;
}

std::optional<int> ExportToCalendar(ScheduleStore& store, ItemRecord& item, const RangeFilter& filter,
                                    const CodePage& codePage, CalendarStore& calendar)
{
    std::optional<std::map<SeriesKey, std::vector<PackedDate>>> seriesDays = StoredSeriesDays(store, item);
    if (!seriesDays) return std::nullopt;
    int added = 0;
    const bool read = ScanRange<ItemRecord>(store, item, filter, [&](ItemRecord& record) {
        // Only the record whose KeyDate is the item's first day passes, so an item spanning
        // several days is exported once.
        if (record.KeyDate != record.ItemDate || !PassesKinds(filter, record.Secret, record.ToDo))
            return ScanStep::Next;
        Appointment appointment = AppointmentOf(record, codePage, filter.exportAlarm);
        if (!appointment.recurrence.empty()) {
            const auto days = seriesDays->find({record.Serial, record.ItemDate});
            if (days != seriesDays->end()) appointment.occurrenceDays = days->second;
        }
        if (!calendar.HasAppointment(appointment)) {
            calendar.AddAppointment(appointment);
            ++added;
        }
        return ScanStep::Next;
    });
    // Appointments added before a failed scan stay in the calendar even though nothing is
    // returned.
    if (!read) return std::nullopt;
    return added;
}

}  // namespace dz
