#include "platform/ical_calendar_store.h"

#include "calendar/unicode_text.h"
#include "exchange/calendar_events.h"

#include <libical/ical.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <tuple>
#include <vector>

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

// The start of an appointment: a DATE all day, a floating time otherwise.
icaltimetype StartOf(const Appointment& appointment, PackedDate day)
{
    return appointment.startMinutes ? MomentOf(day, *appointment.startMinutes) : DateOf(day);
}

std::string TextOf(icalcomponent* component)
{
    char* text = icalcomponent_as_ical_string_r(component);
    std::string result(text ? text : "");
    icalmemory_free_buffer(text);
    return result;
}

std::string TimeText(icaltimetype time)
{
    char* text = icaltime_as_ical_string_r(time);
    std::string result(text ? text : "");
    icalmemory_free_buffer(text);
    return result;
}

bool SameMoment(icaltimetype a, icaltimetype b) { return icaltime_compare(a, b) == 0; }

// The occurrences libical gives the rule.
std::vector<icaltimetype> Moments(const icalrecurrencetype& rule, icaltimetype start)
{
    std::vector<icaltimetype> moments;
    if (icalrecur_iterator* walk = icalrecur_iterator_new(rule, start)) {
        for (icaltimetype next = icalrecur_iterator_next(walk); !icaltime_is_null_time(next);
             next = icalrecur_iterator_next(walk))
            moments.push_back(next);
        icalrecur_iterator_free(walk);
    }
    return moments;
}

// The occurrences of a weekly rule as RFC 5545 gives them: libical counts
// the weeks of an INTERVAL from Monday whatever WKST says, so the weeks are
// counted here from the Sunday (WKST=SU) of the start's week.
std::vector<icaltimetype> WeeklyMoments(const icalrecurrencetype& rule, icaltimetype start)
{
    std::vector<icaltimetype> moments;
    std::array<bool, 8> onDay{};  // by libical's weekday, 1 Sunday .. 7 Saturday
    for (int i = 0; i < ICAL_BY_DAY_SIZE && rule.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
        onDay[static_cast<std::size_t>(icalrecurrencetype_day_day_of_week(rule.by_day[i]))] = true;
    const int interval = rule.interval > 0 ? rule.interval : 1;
    int day = icaltime_day_of_week(start) - 1;  // days since the start week's Sunday
    for (icaltimetype next = start; icaltime_compare(next, rule.until) <= 0; icaltime_adjust(&next, 1, 0, 0, 0), ++day)
        if (onDay[static_cast<std::size_t>(icaltime_day_of_week(next))] && (day / 7) % interval == 0)
            moments.push_back(next);
    return moments;
}

// Adds the rule and, where its occurrences differ from the days the
// schedule holds, an EXDATE for each it gives too many and an RDATE for
// each it lacks, so that every reader finds the schedule's days.
void AddRecurrence(icalcomponent* event, const Appointment& appointment)
{
    icalrecurrencetype rule = icalrecurrencetype_from_string(appointment.recurrence.c_str());
    // The end has the start's form, at the last day's start.
    rule.until = StartOf(appointment, appointment.recurrenceEnd);
    icalcomponent_add_property(event, icalproperty_new_rrule(rule));
    if (appointment.occurrenceDays.empty()) return;

    std::vector<icaltimetype> held;
    for (const PackedDate day : appointment.occurrenceDays) held.push_back(StartOf(appointment, day));
    const icaltimetype start = StartOf(appointment, appointment.startDate);
    std::vector<icaltimetype> given =
        rule.freq == ICAL_WEEKLY_RECURRENCE ? WeeklyMoments(rule, start) : Moments(rule, start);
    // The start counts as an occurrence whether the rule gives it or not.
    if (given.empty() || !SameMoment(given.front(), start)) given.insert(given.begin(), start);
    const auto contains = [](const std::vector<icaltimetype>& list, icaltimetype time) {
        return std::ranges::any_of(list, [&](icaltimetype t) { return SameMoment(t, time); });
    };
    for (const icaltimetype time : given)
        if (!contains(held, time)) icalcomponent_add_property(event, icalproperty_new_exdate(time));
    for (const icaltimetype time : held) {
        if (contains(given, time)) continue;
        icaldatetimeperiodtype listed{};
        listed.time = time;
        listed.period = icalperiodtype_null_period();
        icalcomponent_add_property(event, icalproperty_new_rdate(listed));
    }
}

void AddNumber(icalcomponent* event, const char* name, int value)
{
    icalproperty* property = icalproperty_new_x(std::to_string(value).c_str());
    icalproperty_set_x_name(property, name);
    icalcomponent_add_property(event, property);
}

// The start, subject and body of an event as the duplicate test compares
// them; nothing for a component without a start.
std::optional<std::tuple<std::string, std::string, std::string>> KeyOf(icalcomponent* event)
{
    icaltimetype start = icalcomponent_get_dtstart(event);
    if (icaltime_is_null_time(start) && icalcomponent_isa(event) == ICAL_VTODO_COMPONENT)
        start = icalcomponent_get_due(event);
    if (icaltime_is_null_time(start)) return std::nullopt;
    const char* summary = icalcomponent_get_summary(event);
    const char* description = icalcomponent_get_description(event);
    return std::tuple{TimeText(start), std::string(summary ? summary : ""),
                      std::string(description ? description : "")};
}

}  // namespace

IcalCalendarStore::IcalCalendarStore(std::string stampUtc) : added_(NewCalendar()), stamp_(std::move(stampUtc)) {}

IcalCalendarStore::~IcalCalendarStore() { icalcomponent_free(added_); }

bool IcalCalendarStore::Read(std::string_view text)
{
    const std::string terminated(text);
    icalcomponent* parsed = icalparser_parse_string(terminated.c_str());
    if (!parsed) return false;
    const icalcomponent_kind kind = icalcomponent_isa(parsed);
    if (kind != ICAL_VCALENDAR_COMPONENT && kind != ICAL_XROOT_COMPONENT) {
        icalcomponent_free(parsed);
        return false;
    }
    read_ = text;
    Index(parsed);
    icalcomponent_free(parsed);
    return true;
}

bool IcalCalendarStore::HasAppointment(const Appointment& appointment) const
{
    return known_.contains({TimeText(StartOf(appointment, appointment.startDate)), Utf16ToUtf8(appointment.subject),
                            Utf16ToUtf8(appointment.body)});
}

void IcalCalendarStore::Index(icalcomponent* calendar)
{
    for (icalcomponent* c = icalcomponent_get_first_component(calendar, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(calendar, ICAL_ANY_COMPONENT)) {
        const icalcomponent_kind kind = icalcomponent_isa(c);
        if (kind == ICAL_VCALENDAR_COMPONENT) Index(c);
        if (kind != ICAL_VEVENT_COMPONENT && kind != ICAL_VTODO_COMPONENT) continue;
        if (const auto key = KeyOf(c)) known_.insert(*key);
    }
}

void IcalCalendarStore::AddAppointment(const Appointment& appointment)
{
    const bool task = appointment.toDo;
    icalcomponent* event = icalcomponent_new(task ? ICAL_VTODO_COMPONENT : ICAL_VEVENT_COMPONENT);
    const icaltimetype day = DateOf(appointment.startDate);
    char uid[96];
    std::snprintf(uid, sizeof uid, "%s-%d-%04d%02d%02d@duzarodivaz", stamp_.c_str(), ++count_, day.year, day.month,
                  day.day);
    icalcomponent_add_property(event, icalproperty_new_uid(appointment.uid.empty() ? uid : appointment.uid.c_str()));
    if (appointment.replacedDay) {
        const icaltimetype replaced = appointment.replacedMinutes
                                          ? MomentOf(*appointment.replacedDay, *appointment.replacedMinutes)
                                          : DateOf(*appointment.replacedDay);
        icalcomponent_add_property(event, icalproperty_new_recurrenceid(replaced));
    }
    icalcomponent_add_property(event, icalproperty_new_dtstamp(icaltime_from_string(stamp_.c_str())));
    const std::string subject = Utf16ToUtf8(appointment.subject);
    icalcomponent_add_property(event, icalproperty_new_summary(subject.c_str()));
    if (!appointment.location.empty())
        icalcomponent_add_property(event, icalproperty_new_location(Utf16ToUtf8(appointment.location).c_str()));
    const std::string body = Utf16ToUtf8(appointment.body);
    if (!body.empty()) icalcomponent_add_property(event, icalproperty_new_description(body.c_str()));
    if (appointment.secret) icalcomponent_add_property(event, icalproperty_new_class(ICAL_CLASS_PRIVATE));
    if (appointment.color) AddNumber(event, kCalendarColorProperty, *appointment.color);
    if (appointment.icon) AddNumber(event, kCalendarIconProperty, *appointment.icon);
    const icaltimetype from = StartOf(appointment, appointment.startDate);
    icaltimetype to = DateOf(appointment.endDate);
    if (appointment.startMinutes) {
        to = MomentOf(appointment.endDate, appointment.endMinutes);
        if (icaltime_compare(to, from) < 0) to = from;
    } else {
        icaltime_adjust(&to, 1, 0, 0, 0);
    }
    icalcomponent_add_property(event, icalproperty_new_dtstart(from));
    // A task is due at its end, which is never before its start.
    icalcomponent_add_property(event, task ? icalproperty_new_due(to) : icalproperty_new_dtend(to));
    if (!appointment.recurrence.empty()) AddRecurrence(event, appointment);
    if (appointment.reminderMinutes)
        icalcomponent_add_component(event, Reminder(*appointment.reminderMinutes, subject));
    icalcomponent_add_component(added_, event);
    known_.emplace(TimeText(from), subject, body);
}

std::string IcalCalendarStore::Text() const
{
    if (read_.empty()) return TextOf(added_);
    // The new components go in just before the end of the file's calendar,
    // leaving every byte of it as it was.
    std::string components;
    for (icalcomponent* c = icalcomponent_get_first_component(added_, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(added_, ICAL_ANY_COMPONENT))
        components += TextOf(c);
    const std::size_t end = read_.rfind("END:VCALENDAR");
    if (end == std::string::npos || (end > 0 && read_[end - 1] != '\n')) return read_ + TextOf(added_);
    return read_.substr(0, end) + components + read_.substr(end);
}

}  // namespace dz
