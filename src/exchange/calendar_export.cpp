#include "exchange/calendar_export.h"

#include "calendar/text_convert.h"
#include "exchange/range_scan.h"
#include "exchange/recurrence_text.h"
#include "repeat/repeat_rule.h"

#include <cstring>
#include <string_view>

namespace dz {

namespace {

template <std::size_t Size>
std::u16string TextOf(const CodePage& codePage, const char (&field)[Size])
{
    return ToWide(codePage, std::string_view(field, strnlen(field, Size)));
}

PackedDate LastDay(const ItemRecord& item)
{
    PackedDate day = item.ItemDate;
    for (int i = 1; i < item.ConsecutiveDays; ++i) NextDay(day);
    return day;
}

}  // namespace

Appointment AppointmentOf(const ItemRecord& item, const CodePage& codePage, bool withReminder)
{
    Appointment appointment;
    appointment.subject = TextOf(codePage, item.Title);
    appointment.location = TextOf(codePage, item.Location);
    appointment.body = ToWide(codePage, std::string_view(item.Memo.bytes, item.Memo.length));
    appointment.startDate = item.ItemDate;
    appointment.endDate = LastDay(item);
    if (item.HasTime) {
        appointment.startMinutes = TimeToMinutes(item.StartTime);
        appointment.endMinutes = TimeToMinutes(item.EndTime);
    }
    if (withReminder && item.AlarmEnabled) appointment.reminderMinutes = item.LeadTime;
    const RepeatRule rule = DecodeRepeatRule(item.RepeatRule);
    appointment.recurrence = RecurrenceText(rule);
    appointment.recurrenceEnd = rule.end;
    return appointment;
}

std::optional<int> ExportToCalendar(ScheduleStore& store, ItemRecord& item, const RangeFilter& filter,
                                    const CodePage& codePage, CalendarStore& calendar)
{
    int added = 0;
    const bool read = ScanRange<ItemRecord>(store, item, filter, [&](ItemRecord& record) {
        if (record.KeyDate != record.ItemDate || !PassesKinds(filter, record.Secret, record.ToDo))
            return ScanStep::Next;
        const Appointment appointment = AppointmentOf(record, codePage, filter.exportAlarm);
        if (!calendar.HasAppointment(appointment.startDate, appointment.subject)) {
            calendar.AddAppointment(appointment);
            ++added;
        }
        return ScanStep::Next;
    });
    if (!read) return std::nullopt;
    return added;
}

}  // namespace dz
