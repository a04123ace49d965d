/*
 * Parses iCalendar text with libical and turns every VEVENT into a CalendarEvent in the machine's
 * local time. ReadCalendarEvents finds the calendars and hands each event to EventOf. EventOf
 * converts the start and end with LocalMoment, takes the reminder, and has WalkOccurrences expand
 * the rule, RDATEs and EXDATEs. An event any step rejects is recorded by its summary only. The
 * parsed root is owned by Component, and every other component pointer is borrowed from it.
 */
#include "platform/calendar_events.h"

#include "calendar/unicode_text.h"

#include <libical/ical.h>

#include <algorithm>
#include <ctime>
#include <memory>

namespace dz {

namespace {

using Component = std::unique_ptr<icalcomponent, void (*)(icalcomponent*)>;

// Rule expansion stops at this day.
const PackedDate kLastDay = MakePackedDate(LastYear, 12, 31);

// The local moment of a time of the file: a floating time or a date as it
// stands, a time in UTC or in a zone as the machine's clock shows it.
std::optional<CalendarMoment> LocalMoment(icaltimetype time)
{
    if (icaltime_is_null_time(time) || !icaltime_is_valid_time(time)) return std::nullopt;
    // Floating times and dates keep their fields as written. UTC and zoned times go through time_t
    // and localtime_r.
    if (!time.is_date && (time.zone || icaltime_is_utc(time))) {
        const std::time_t moment = icaltime_as_timet_with_zone(time, time.zone);
        std::tm local{};
        if (!localtime_r(&moment, &local)) return std::nullopt;
        // tm_year counts from 1900 and tm_mon from 0.
        time.year = local.tm_year + 1900;
        time.month = local.tm_mon + 1;
        time.day = local.tm_mday;
        time.hour = local.tm_hour;
        time.minute = local.tm_min;
    }
    if (time.year < FirstYear || time.year > LastYear) return std::nullopt;
    // A date gets minute 0, and a time of 14:30 gets 870.
    return CalendarMoment{MakePackedDate(time.year, time.month, time.day),
                          time.is_date ? 0 : time.hour * 60 + time.minute};
}

std::u16string TextOf(const char* text) { return text ? Utf8ToUtf16(text) : std::u16string(); }

// The lead of the first reminder that goes off a time before the start.
std::optional<int> ReminderOf(icalcomponent* event)
{
    for (icalcomponent* alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT); alarm;
         alarm = icalcomponent_get_next_component(event, ICAL_VALARM_COMPONENT)) {
        icalproperty* trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
        if (!trigger) continue;
        const icaltriggertype when = icalproperty_get_trigger(trigger);
        // Triggers at an absolute time are skipped; only relative offsets count.
        if (!icaltime_is_null_time(when.time)) continue;
        const int seconds = icaldurationtype_as_int(when.duration);
        // A trigger after the start is skipped and the search goes on. -PT15M is -900 seconds,
        // which gives 15.
        if (seconds <= 0) return -seconds / 60;
    }
    return std::nullopt;
}

// The local starts of the dates an RDATE or EXDATE property lists.
std::optional<CalendarMoment> ListedMoment(icalproperty* property, icalcomponent* event, bool added)
{
    if (added) {
        const icaldatetimeperiodtype listed = icalproperty_get_rdate(property);
        // An RDATE given as a period contributes its start.
        icaltimetype time = icaltime_is_null_time(listed.time) ? listed.period.start : listed.time;
        const icaltimetype zoned = icalproperty_get_datetime_with_component(property, event);
        // The zone comes from the property as resolved against the event, so TZID-qualified dates
        // convert like the start.
        if (!icaltime_is_null_time(zoned)) time.zone = zoned.zone;
        return LocalMoment(time);
    }
    return LocalMoment(icalproperty_get_datetime_with_component(property, event));
}

// Every occurrence by the rule, then those the RDATEs add, less those the
// EXDATEs take away. False when there are too many to walk.
bool WalkOccurrences(icalcomponent* event, icaltimetype start, CalendarEvent& read)
{
    std::vector<CalendarMoment>& starts = read.occurrences;
    if (icalproperty* rule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY)) {
        const icalrecurrencetype recurrence = icalproperty_get_rrule(rule);
        // The libical call takes a non-const pointer.
        char* text = icalrecurrencetype_as_string_r(const_cast<icalrecurrencetype*>(&recurrence));
        read.recurrence = text ? text : "";
        icalmemory_free_buffer(text);
        icalrecur_iterator* walk = icalrecur_iterator_new(recurrence, start);
        if (!walk) return false;
        for (icaltimetype next = icalrecur_iterator_next(walk); !icaltime_is_null_time(next);
             next = icalrecur_iterator_next(walk)) {
            // Each occurrence takes the start's zone, so LocalMoment converts it the same way as
            // the start.
            next.zone = start.zone;
            const std::optional<CalendarMoment> moment = LocalMoment(next);
            // An occurrence past kLastDay, or one that cannot be converted, ends the walk without
            // failing.
            if (!moment || moment->date > kLastDay) break;
            // The cap is checked before adding, so exactly kMaxEventOccurrences are allowed. The
            // iterator is freed before returning.
            if (starts.size() == kMaxEventOccurrences) {
                icalrecur_iterator_free(walk);
                return false;
            }
            starts.push_back(*moment);
        }
        icalrecur_iterator_free(walk);
        // The start is always the first occurrence, whether the rule
        // matches it or not.
        if (std::ranges::find(starts, read.start) == starts.end()) starts.insert(starts.begin(), read.start);
    }
    // RDATEs are applied before EXDATEs, so an exclusion also removes a date an RDATE added.
    for (const bool added : {true, false}) {
        const icalproperty_kind kind = added ? ICAL_RDATE_PROPERTY : ICAL_EXDATE_PROPERTY;
        for (icalproperty* listed = icalcomponent_get_first_property(event, kind); listed;
             listed = icalcomponent_get_next_property(event, kind)) {
            // Set even when the listed date cannot be converted.
            read.extraDates = true;
            const std::optional<CalendarMoment> moment = ListedMoment(listed, event, added);
            if (!moment) continue;
            if (added) {
                // Without a rule, the first RDATE also brings in the event's own start.
                if (starts.empty()) starts.push_back(read.start);
                starts.push_back(*moment);
            } else {
                std::erase_if(starts, [&](const CalendarMoment& s) {
                    // For an all-day event an exclusion matches by day alone, whatever its time.
                    return s == *moment || (read.allDay && s.date == moment->date);
                });
            }
        }
    }
    std::ranges::sort(starts);
    // Sorting then unique keeps one copy of an RDATE that repeats a rule occurrence.
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    // RDATEs can push the count past the cap even when the rule walk did not.
    return starts.size() <= kMaxEventOccurrences;
}

std::optional<CalendarEvent> EventOf(icalcomponent* event)
{
    CalendarEvent read;
    read.summary = TextOf(icalcomponent_get_summary(event));
    read.location = TextOf(icalcomponent_get_location(event));
    read.description = TextOf(icalcomponent_get_description(event));
    const icaltimetype start = icalcomponent_get_dtstart(event);
    const std::optional<CalendarMoment> from = LocalMoment(start);
    // An event without a usable start goes to the unreadable list.
    if (!from) return std::nullopt;
    read.allDay = start.is_date;
    read.start = *from;
    icaltimetype end = icalcomponent_get_dtend(event);
    // Without an end, an all-day event ends the next day and a timed one at its start: DATE
    // 20240310 ends 20240311.
    if (icaltime_is_null_time(end)) {
        end = start;
        if (start.is_date) icaltime_adjust(&end, 1, 0, 0, 0);
    }
    // An end that cannot be converted falls back to the start, and an end before the start is
    // raised to it.
    read.end = LocalMoment(end).value_or(read.start);
    if (read.end < read.start) read.end = read.start;
    read.reminderMinutes = ReminderOf(event);
    // Too many occurrences make the whole event unreadable.
    if (!WalkOccurrences(event, start, read)) return std::nullopt;
    return read;
}

}  // namespace

std::optional<CalendarReading> ReadCalendarEvents(std::string_view text)
{
    // The copy gives the parser a NUL-terminated string.
    const std::string terminated(text);
    Component root(icalparser_parse_string(terminated.c_str()), icalcomponent_free);
    if (!root) return std::nullopt;
    // A file of several calendars comes back wrapped in one more component.
    std::vector<icalcomponent*> calendars;
    if (icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT) {
        calendars.push_back(root.get());
    } else {
        for (icalcomponent* c = icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT); c;
             c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT))
            calendars.push_back(c);
    }
    if (calendars.empty()) return std::nullopt;
    CalendarReading reading;
    for (icalcomponent* calendar : calendars) {
        for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event;
             event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
            std::optional<CalendarEvent> read = EventOf(event);
            // A failed event keeps only its summary, or an empty text when it has none.
            if (read)
                reading.events.push_back(std::move(*read));
            else
                reading.unreadable.push_back(TextOf(icalcomponent_get_summary(event)));
        }
    }
    return reading;
}

}  // namespace dz
