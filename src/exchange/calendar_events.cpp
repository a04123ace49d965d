#include "exchange/calendar_events.h"

#include "calendar/day_count.h"
#include "calendar/unicode_text.h"
#include "exchange/recurrence_walk.h"
#include "exchange/windows_zone_names.h"

#include <libical/ical.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace dz {

namespace {

using Component = std::unique_ptr<icalcomponent, void (*)(icalcomponent*)>;

const PackedDate kLastDay = MakePackedDate(LastYear, 12, 31);
constexpr int kDayMinutes = 24 * 60;

// The local moment of a time of the file: a floating time or a date as it
// stands, a time in UTC or in a zone as the machine's clock shows it.
std::optional<CalendarMoment> LocalMoment(icaltimetype time)
{
    if (icaltime_is_null_time(time) || !icaltime_is_valid_time(time)) return std::nullopt;
    if (!time.is_date && (time.zone || icaltime_is_utc(time))) {
        const std::time_t moment = icaltime_as_timet_with_zone(time, time.zone);
        std::tm local{};
        if (!localtime_r(&moment, &local)) return std::nullopt;
        time.year = local.tm_year + 1900;
        time.month = local.tm_mon + 1;
        time.day = local.tm_mday;
        time.hour = local.tm_hour;
        time.minute = local.tm_min;
    }
    if (time.year < FirstYear || time.year > LastYear) return std::nullopt;
    return CalendarMoment{MakePackedDate(time.year, time.month, time.day),
                          time.is_date ? 0 : time.hour * 60 + time.minute};
}

std::u16string TextOf(const char* text) { return text ? Utf8ToUtf16(text) : std::u16string(); }

int MinutesBetween(CalendarMoment from, CalendarMoment to)
{
    return DaysBetween(from.date, to.date) * kDayMinutes + to.minutes - from.minutes;
}

// The lead of the first reminder, in minutes before the start (negative
// after it): a trigger from the end counts the event's length, a trigger at
// a set time the time between it and the start.
std::optional<int> ReminderOf(icalcomponent* event, CalendarMoment start, int lengthMinutes)
{
    for (icalcomponent* alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT); alarm;
         alarm = icalcomponent_get_next_component(event, ICAL_VALARM_COMPONENT)) {
        icalproperty* trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
        if (!trigger) continue;
        const icaltriggertype when = icalproperty_get_trigger(trigger);
        int lead = 0;
        if (!icaltime_is_null_time(when.time)) {
            const std::optional<CalendarMoment> at = LocalMoment(when.time);
            if (!at) continue;
            lead = MinutesBetween(*at, start);
        } else {
            lead = -icaldurationtype_as_int(when.duration) / 60;
            icalparameter* related = icalproperty_get_first_parameter(trigger, ICAL_RELATED_PARAMETER);
            if (related && icalparameter_get_related(related) == ICAL_RELATED_END) lead -= lengthMinutes;
        }
        return lead;
    }
    return std::nullopt;
}

// Takes the occurrence at that moment out of the event's; on an all-day
// event any moment of its day.
void Remove(CalendarEvent& event, CalendarMoment moment)
{
    event.excepted.push_back(moment);
    std::erase_if(event.occurrences,
                  [&](const CalendarMoment& s) { return s == moment || (event.allDay && s.date == moment.date); });
}

// The time of a property in the zone its TZID names: one the calendar
// defines, else a zone of the system by its IANA name or by the Windows
// name Outlook writes without a definition. A zone no one knows leaves the
// time floating, and is named among the event's losses.
icaltimetype ZonedTime(icalproperty* property, icalcomponent* event, CalendarEvent& read)
{
    icaltimetype time = icalproperty_get_datetime_with_component(property, event);
    icalparameter* zoneName = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
    if (time.zone || time.is_date || icaltime_is_utc(time) || !zoneName) return time;
    const std::string name = icalparameter_get_tzid(zoneName) ? icalparameter_get_tzid(zoneName) : "";
    const std::string_view windows = IanaZoneOfWindowsName(name);
    const std::string iana = windows.empty() ? name : std::string(windows);
    time.zone = iana == "UTC" ? icaltimezone_get_utc_timezone() : icaltimezone_get_builtin_timezone(iana.c_str());
    const std::u16string loss = u"its time zone " + Utf8ToUtf16(name) + u" is unknown; its times are read as local";
    if (!time.zone && std::ranges::find(read.losses, loss) == read.losses.end()) read.losses.push_back(loss);
    return time;
}

// The local starts of the dates an RDATE or EXDATE property lists.
std::optional<CalendarMoment> ListedMoment(icalproperty* property, icalcomponent* event, bool added,
                                           CalendarEvent& read)
{
    const icaltimetype zoned = ZonedTime(property, event, read);
    if (added) {
        const icaldatetimeperiodtype listed = icalproperty_get_rdate(property);
        icaltimetype time = icaltime_is_null_time(listed.time) ? listed.period.start : listed.time;
        if (!icaltime_is_null_time(zoned)) time.zone = zoned.zone;
        return LocalMoment(time);
    }
    return LocalMoment(zoned);
}

// Whether the rule has parts whose expansion libical is known to get
// wrong: week numbers, days of the year, days counted from a month's end
// in anything but a monthly rule, and limits on a rule of hours or less.
bool RuleBeyondTrust(std::string_view rule)
{
    const bool monthly = rule.find("FREQ=MONTHLY") != std::string_view::npos;
    const bool subDaily = rule.find("FREQ=HOURLY") != std::string_view::npos ||
                          rule.find("FREQ=MINUTELY") != std::string_view::npos ||
                          rule.find("FREQ=SECONDLY") != std::string_view::npos;
    const std::size_t monthDay = rule.find("BYMONTHDAY=");
    const bool fromTheEnd =
        monthDay != std::string_view::npos &&
        rule.substr(monthDay, rule.find(';', monthDay) - monthDay).find('-') != std::string_view::npos;
    return rule.find("BYWEEKNO") != std::string_view::npos || rule.find("BYYEARDAY") != std::string_view::npos ||
           (fromTheEnd && !monthly) || (subDaily && rule.find("BY") != std::string_view::npos);
}

// The starts libical's walk of the rule gives, on the start's clock, up to
// the end of 2077; nothing when there are too many to walk.
std::optional<std::vector<icaltimetype>> LibicalWalk(const icalrecurrencetype& recurrence, icaltimetype start)
{
    icalrecur_iterator* walk = icalrecur_iterator_new(recurrence, start);
    if (!walk) return std::nullopt;
    std::vector<icaltimetype> walked;
    for (icaltimetype next = icalrecur_iterator_next(walk); !icaltime_is_null_time(next) && next.year <= LastYear;
         next = icalrecur_iterator_next(walk)) {
        if (walked.size() == kMaxEventOccurrences) {
            icalrecur_iterator_free(walk);
            return std::nullopt;
        }
        walked.push_back(next);
    }
    icalrecur_iterator_free(walk);
    return walked;
}

WallClock WallClockOf(icaltimetype time)
{
    return {time.year,
            time.month,
            time.day,
            time.is_date ? 0 : time.hour,
            time.is_date ? 0 : time.minute,
            time.is_date ? 0 : time.second};
}

// The starts a plain walk of our own gives, on the start's clock; nothing
// when the rule cannot be walked that way.
std::optional<std::vector<WallClock>> OwnWalk(std::string_view rule, const icalrecurrencetype& recurrence,
                                              icaltimetype start)
{
    std::optional<WallClock> until;
    if (!icaltime_is_null_time(recurrence.until)) {
        icaltimetype last = recurrence.until;
        if (icaltime_is_utc(last) && start.zone)
            last = icaltime_convert_to_zone(last, const_cast<icaltimezone*>(start.zone));
        until = WallClockOf(last);
        if (last.is_date) until->hour = 23, until->minute = 59, until->second = 59;
    }
    return WalkRecurrence(rule, WallClockOf(start), until, kMaxEventOccurrences + 1);
}

bool SameStarts(const std::vector<icaltimetype>& walked, const std::vector<WallClock>& own)
{
    return std::ranges::equal(walked, own, {}, WallClockOf);
}

// Every occurrence by the rule, then those the RDATEs add, less those the
// EXDATEs take away. False when there are too many to walk.
bool WalkOccurrences(icalcomponent* event, icaltimetype start, CalendarEvent& read)
{
    std::vector<CalendarMoment>& starts = read.occurrences;
    if (icalproperty* rule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY)) {
        const icalrecurrencetype recurrence = icalproperty_get_rrule(rule);
        char* text = icalrecurrencetype_as_string_r(const_cast<icalrecurrencetype*>(&recurrence));
        read.recurrence = text ? text : "";
        icalmemory_free_buffer(text);
        if (icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY))
            read.losses.push_back(u"a second RRULE is not kept");
        // A rule libical may walk wrongly is walked by us too, first, since
        // libical can take long over the rules it gets wrong.
        const bool doubtful = RuleBeyondTrust(read.recurrence);
        const std::optional<std::vector<WallClock>> own =
            doubtful ? OwnWalk(read.recurrence, recurrence, start) : std::nullopt;
        std::optional<std::vector<icaltimetype>> walked;
        if (!doubtful || own) {
            walked = LibicalWalk(recurrence, start);
            if (!walked) return false;
        }
        if (doubtful && (!own || !SameStarts(*walked, *own))) {
            // A day the rule does not give must never be stored: only the
            // first occurrence is certain.
            read.losses.push_back(u"its rule " + Utf8ToUtf16(read.recurrence) +
                                  u" cannot be checked; only its first occurrence is kept");
            read.recurrence.clear();
        } else {
            for (icaltimetype next : *walked) {
                next.zone = start.zone;
                const std::optional<CalendarMoment> moment = LocalMoment(next);
                if (!moment || moment->date > kLastDay) break;
                starts.push_back(*moment);
            }
            // The start is always the first occurrence, whether the rule
            // matches it or not.
            if (std::ranges::find(starts, read.start) == starts.end()) starts.insert(starts.begin(), read.start);
        }
    }
    for (const bool added : {true, false}) {
        const icalproperty_kind kind = added ? ICAL_RDATE_PROPERTY : ICAL_EXDATE_PROPERTY;
        for (icalproperty* listed = icalcomponent_get_first_property(event, kind); listed;
             listed = icalcomponent_get_next_property(event, kind)) {
            const std::optional<CalendarMoment> moment = ListedMoment(listed, event, added, read);
            if (!moment) continue;
            if (added) {
                if (starts.empty()) starts.push_back(read.start);
                starts.push_back(*moment);
            } else {
                Remove(read, *moment);
            }
        }
    }
    std::ranges::sort(starts);
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    return starts.size() <= kMaxEventOccurrences;
}

std::optional<int> NumberProperty(icalcomponent* event, const char* name)
{
    for (icalproperty* property = icalcomponent_get_first_property(event, ICAL_X_PROPERTY); property;
         property = icalcomponent_get_next_property(event, ICAL_X_PROPERTY)) {
        const char* x = icalproperty_get_x_name(property);
        const char* value = icalproperty_get_x(property);
        if (x && value && std::string_view(x) == name) return std::atoi(value);
    }
    return std::nullopt;
}

bool IsPrivate(icalcomponent* event)
{
    icalproperty* property = icalcomponent_get_first_property(event, ICAL_CLASS_PROPERTY);
    if (!property) return false;
    const icalproperty_class kind = icalproperty_get_class(property);
    return kind == ICAL_CLASS_PRIVATE || kind == ICAL_CLASS_CONFIDENTIAL;
}

bool IsCancelled(icalcomponent* event) { return icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED; }

// The time of the component's first property of that kind, null when it
// has none.
icaltimetype TimeOfProperty(icalcomponent* event, icalproperty_kind kind, CalendarEvent& read)
{
    icalproperty* property = icalcomponent_get_first_property(event, kind);
    return property ? ZonedTime(property, event, read) : icaltime_null_time();
}

// The start and end of an event, or of a task: its DTSTART, or its DUE
// when it has no start, ending at its DUE.
std::pair<icaltimetype, icaltimetype> SpanOf(icalcomponent* event, bool task, CalendarEvent& read)
{
    icaltimetype start = TimeOfProperty(event, ICAL_DTSTART_PROPERTY, read);
    icaltimetype end = icaltime_null_time();
    if (task) {
        const icaltimetype due = TimeOfProperty(event, ICAL_DUE_PROPERTY, read);
        if (icaltime_is_null_time(start))
            start = due;
        else
            end = due;
    } else if (icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)) {
        end = TimeOfProperty(event, ICAL_DTEND_PROPERTY, read);
    } else if (icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY)) {
        end = icaltime_add(start, icalcomponent_get_duration(event));
    }
    if (icaltime_is_null_time(end)) {
        end = start;
        if (start.is_date) icaltime_adjust(&end, 1, 0, 0, 0);
    }
    return {start, end};
}

std::optional<CalendarEvent> EventOf(icalcomponent* event)
{
    const bool task = icalcomponent_isa(event) == ICAL_VTODO_COMPONENT;
    CalendarEvent read;
    read.summary = TextOf(icalcomponent_get_summary(event));
    read.location = TextOf(icalcomponent_get_location(event));
    read.description = TextOf(icalcomponent_get_description(event));
    read.color = NumberProperty(event, kCalendarColorProperty);
    read.icon = NumberProperty(event, kCalendarIconProperty);
    read.secret = IsPrivate(event);
    read.toDo = task;
    const auto [start, end] = SpanOf(event, task, read);
    const std::optional<CalendarMoment> from = LocalMoment(start);
    if (!from) return std::nullopt;
    read.allDay = start.is_date;
    read.start = *from;
    read.end = LocalMoment(end).value_or(read.start);
    if (read.end < read.start) read.end = read.start;
    if (task && icalcomponent_get_status(event) == ICAL_STATUS_COMPLETED) {
        icalproperty* done = icalcomponent_get_first_property(event, ICAL_COMPLETED_PROPERTY);
        const std::optional<CalendarMoment> when = done ? LocalMoment(icalproperty_get_completed(done)) : std::nullopt;
        read.completed = when ? when->date : read.start.date;
    }
    read.reminderMinutes = ReminderOf(event, read.start, MinutesBetween(read.start, read.end));
    if (!WalkOccurrences(event, start, read)) return std::nullopt;
    return read;
}

// The local moment an occurrence that a component moves or cancels had.
std::optional<CalendarMoment> ReplacedMoment(icalcomponent* event)
{
    icalproperty* id = icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY);
    CalendarEvent unused;
    return id ? LocalMoment(ZonedTime(id, event, unused)) : std::nullopt;
}

std::string UidOf(icalcomponent* event)
{
    const char* uid = icalcomponent_get_uid(event);
    return uid ? uid : "";
}

// Every calendar in the tree, the root included when it is one.
void CollectCalendars(icalcomponent* component, std::vector<icalcomponent*>& calendars)
{
    if (icalcomponent_isa(component) == ICAL_VCALENDAR_COMPONENT) calendars.push_back(component);
    for (icalcomponent* inner = icalcomponent_get_first_component(component, ICAL_ANY_COMPONENT); inner;
         inner = icalcomponent_get_next_component(component, ICAL_ANY_COMPONENT))
        if (icalcomponent_isa(inner) == ICAL_VCALENDAR_COMPONENT || icalcomponent_isa(inner) == ICAL_XROOT_COMPONENT)
            CollectCalendars(inner, calendars);
}

bool IsEntry(icalcomponent_kind kind) { return kind == ICAL_VEVENT_COMPONENT || kind == ICAL_VTODO_COMPONENT; }

std::u16string Named(icalcomponent* component, std::u16string_view why)
{
    const char* kind = icalcomponent_kind_to_string(icalcomponent_isa(component));
    return TextOf(kind) + u" " + TextOf(icalcomponent_get_summary(component)) + std::u16string(why);
}

}  // namespace

std::optional<CalendarReading> ReadCalendarEvents(std::string_view text)
{
    const std::string terminated(text);
    Component root(icalparser_parse_string(terminated.c_str()), icalcomponent_free);
    if (!root) return std::nullopt;
    // A file of several calendars comes back wrapped in one more component,
    // and a calendar may hold calendars of its own.
    std::vector<icalcomponent*> calendars;
    CollectCalendars(root.get(), calendars);
    if (calendars.empty()) return std::nullopt;
    CalendarReading reading;
    std::vector<icalcomponent*> entries;
    // The occurrences that components of the same UID move or cancel.
    std::map<std::string, std::vector<CalendarMoment>> replaced;
    for (icalcomponent* calendar : calendars) {
        for (icalcomponent* c = icalcomponent_get_first_component(calendar, ICAL_ANY_COMPONENT); c;
             c = icalcomponent_get_next_component(calendar, ICAL_ANY_COMPONENT)) {
            const icalcomponent_kind kind = icalcomponent_isa(c);
            if (kind == ICAL_VTIMEZONE_COMPONENT || kind == ICAL_VCALENDAR_COMPONENT) continue;
            if (!IsEntry(kind)) {
                reading.skipped.push_back(Named(c, u""));
                continue;
            }
            if (const std::optional<CalendarMoment> moment = ReplacedMoment(c)) replaced[UidOf(c)].push_back(*moment);
            entries.push_back(c);
        }
    }
    for (icalcomponent* entry : entries) {
        const bool override = ReplacedMoment(entry).has_value();
        if (IsCancelled(entry)) {
            if (!override) reading.skipped.push_back(Named(entry, u" (cancelled)"));
            continue;
        }
        std::optional<CalendarEvent> read = EventOf(entry);
        if (!read) {
            reading.unreadable.push_back(TextOf(icalcomponent_get_summary(entry)));
            continue;
        }
        read->uid = UidOf(entry);
        if (override) {
            // A moved occurrence stands on its own.
            read->replaces = ReplacedMoment(entry);
            read->recurrence.clear();
            read->occurrences.clear();
        } else if (const auto moved = replaced.find(UidOf(entry));
                   moved != replaced.end() && !read->occurrences.empty()) {
            for (const CalendarMoment& moment : moved->second) Remove(*read, moment);
            if (read->occurrences.empty()) continue;
        }
        reading.events.push_back(std::move(*read));
    }
    return reading;
}

}  // namespace dz
