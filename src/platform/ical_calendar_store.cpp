#include "platform/ical_calendar_store.h"

#include "calendar/unicode_text.h"

#include <libical/ical.h>

#include <cstdio>

namespace dz {

namespace {

constexpr const char* kProductId = "-//Pelrin//Duzarodivaz//JA";

icaltimetype DateOf(PackedDate date)
{
    icaltimetype time = icaltime_null_date();
    time.year = YearOf(date);
    time.month = MonthOf(date);
    time.day = DayOf(date);
    return time;
}

// The day's midnight as a floating local time, moved on by the minutes;
// times past 24:00 fall on the following days.
icaltimetype MomentOf(PackedDate date, int minutes)
{
    icaltimetype time = DateOf(date);
    time.is_date = 0;
    time.hour = 0;
    time.minute = 0;
    time.second = 0;
    icaltime_adjust(&time, 0, 0, minutes, 0);
    return time;
}

icalcomponent* NewCalendar()
{
    icalcomponent* calendar = icalcomponent_new(ICAL_VCALENDAR_COMPONENT);
    icalcomponent_add_property(calendar, icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar, icalproperty_new_prodid(kProductId));
    return calendar;
}

icalcomponent* Reminder(int minutes, const std::string& description)
{
    icalcomponent* alarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
    icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icaltriggertype trigger = icaltriggertype_from_int(-minutes * 60);
    icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
    icalcomponent_add_property(alarm, icalproperty_new_description(description.c_str()));
    return alarm;
}

icalproperty* RecurrenceOf(const Appointment& appointment)
{
    icalrecurrencetype rule = icalrecurrencetype_from_string(appointment.recurrence.c_str());
    // The end has the start's form: a DATE for an all-day appointment, the
    // day's last minute as a floating time otherwise.
    rule.until =
        appointment.startMinutes ? MomentOf(appointment.recurrenceEnd, 24 * 60 - 1) : DateOf(appointment.recurrenceEnd);
    return icalproperty_new_rrule(rule);
}

}  // namespace

IcalCalendarStore::IcalCalendarStore(std::string stampUtc) : calendar_(NewCalendar()), stamp_(std::move(stampUtc)) {}

IcalCalendarStore::~IcalCalendarStore() { icalcomponent_free(calendar_); }

bool IcalCalendarStore::Read(std::string_view text)
{
    const std::string terminated(text);
    icalcomponent* parsed = icalparser_parse_string(terminated.c_str());
    if (!parsed) return false;
    if (icalcomponent_isa(parsed) != ICAL_VCALENDAR_COMPONENT) {
        icalcomponent_free(parsed);
        return false;
    }
    icalcomponent_free(calendar_);
    calendar_ = parsed;
    Index();
    return true;
}

bool IcalCalendarStore::HasAppointment(PackedDate startDate, std::u16string_view subject) const
{
    return known_.contains({startDate, Utf16ToUtf8(subject)});
}

void IcalCalendarStore::Index()
{
    known_.clear();
    for (icalcomponent* event = icalcomponent_get_first_component(calendar_, ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(calendar_, ICAL_VEVENT_COMPONENT)) {
        const icaltimetype start = icalcomponent_get_dtstart(event);
        const char* summary = icalcomponent_get_summary(event);
        if (icaltime_is_null_time(start) || !summary || start.year < FirstYear || start.year > LastYear) continue;
        known_.emplace(MakePackedDate(start.year, start.month, start.day), summary);
    }
}

void IcalCalendarStore::AddAppointment(const Appointment& appointment)
{
    icalcomponent* event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    const icaltimetype start = DateOf(appointment.startDate);
    char uid[96];
    std::snprintf(uid, sizeof uid, "%s-%d-%04d%02d%02d@duzarodivaz", stamp_.c_str(), ++added_, start.year, start.month,
                  start.day);
    icalcomponent_add_property(event, icalproperty_new_uid(uid));
    icalcomponent_add_property(event, icalproperty_new_dtstamp(icaltime_from_string(stamp_.c_str())));
    const std::string subject = Utf16ToUtf8(appointment.subject);
    icalcomponent_add_property(event, icalproperty_new_summary(subject.c_str()));
    if (!appointment.location.empty())
        icalcomponent_add_property(event, icalproperty_new_location(Utf16ToUtf8(appointment.location).c_str()));
    if (!appointment.body.empty())
        icalcomponent_add_property(event, icalproperty_new_description(Utf16ToUtf8(appointment.body).c_str()));
    if (appointment.startMinutes) {
        const icaltimetype from = MomentOf(appointment.startDate, *appointment.startMinutes);
        icaltimetype to = MomentOf(appointment.endDate, appointment.endMinutes);
        if (icaltime_compare(to, from) < 0) to = from;
        icalcomponent_add_property(event, icalproperty_new_dtstart(from));
        icalcomponent_add_property(event, icalproperty_new_dtend(to));
    } else {
        icaltimetype after = DateOf(appointment.endDate);
        icaltime_adjust(&after, 1, 0, 0, 0);
        icalcomponent_add_property(event, icalproperty_new_dtstart(start));
        icalcomponent_add_property(event, icalproperty_new_dtend(after));
    }
    if (!appointment.recurrence.empty()) icalcomponent_add_property(event, RecurrenceOf(appointment));
    if (appointment.reminderMinutes)
        icalcomponent_add_component(event, Reminder(*appointment.reminderMinutes, subject));
    icalcomponent_add_component(calendar_, event);
    known_.emplace(appointment.startDate, subject);
}

std::string IcalCalendarStore::Text() const
{
    char* text = icalcomponent_as_ical_string_r(calendar_);
    std::string result(text ? text : "");
    icalmemory_free_buffer(text);
    return result;
}

}  // namespace dz
