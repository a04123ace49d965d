/*
 * Turns the events of one calendar file into CalendarMembers and back. On reading, each event goes
 * through AddMembers: an event without occurrences, or one whose occurrences a rule of ours holds,
 * becomes one member, imported as a single event and then given the rule and the days of the
 * occurrences the file lists; any other series is imported whole, and each resulting item becomes
 * a member of its own. On writing, CalendarFileOf makes each member an appointment, the first as
 * the series and the others as its replaced occurrences. DaysOfItem and DaysOfOccurrences return
 * sorted days, which DaysKept's binary search depends on.
 */
#include "sync/calendar_members.h"

#include "exchange/calendar_events.h"
#include "exchange/calendar_export.h"
#include "exchange/calendar_import.h"
#include "exchange/recurrence_reading.h"
#include "platform/ical_calendar_store.h"
#include "repeat/occurrences.h"
#include "repeat/series_days.h"
#include "sync/schedule_items.h"

#include <algorithm>
#include <set>

namespace dz {

namespace {

// Our rule for the event's series when every occurrence falls on a day of
// it at the start's time; nothing otherwise.
std::optional<RepeatRule> RuleHolding(const CalendarEvent& event)
{
    std::optional<RepeatRule> rule = RuleOfRecurrence(event.recurrence, event.start.date);
    if (!rule) return std::nullopt;
    std::set<PackedDate> ruleDays;
    // occurrences is not empty here, because AddMembers calls this only when there are some; the
    // rule's end is set to the last listed occurrence, so the loop below stops there.
    const PackedDate last = event.occurrences.back().date;
    rule->end = last;
    // Collects every day the rule gives from the start up to that end, and stops early when
    // NextOccurrence gives nothing.
    for (std::optional<PackedDate> day = FirstOccurrence(*rule, event.start.date); day && *day <= last;
         day = NextOccurrence(*rule, *day))
        ruleDays.insert(*day);
    // Held only when each occurrence starts at the start's minutes and falls on the start day or a
    // rule day; for example, a start at 540 minutes and one occurrence at 600 rejects the rule.
    const bool held = std::ranges::all_of(event.occurrences, [&](const CalendarMoment& occurrence) {
        return occurrence.minutes == event.start.minutes &&
               (occurrence.date == event.start.date || ruleDays.contains(occurrence.date));
    });
    if (!held) return std::nullopt;
    return rule;
}

CalendarImport ImportedOf(CalendarEvent event, const CodePage& codePage, const Settings& settings,
                          PackedDate singlesUntil)
{
    CalendarReading reading;
    reading.events.push_back(std::move(event));
    return ItemsOfCalendar(
        reading, codePage, settings, [](const ItemRecord&) { return false; }, singlesUntil);
}

// The days an imported item stands for: its rule's, less the occurrences
// the calendar took away.
std::vector<PackedDate> DaysKept(const ItemRecord& item, const std::vector<PackedDate>& leftOut)
{
    std::vector<PackedDate> days = DaysOfItem(item);
    // gone comes back sorted, as binary_search needs, and each left-out start removes all
    // ConsecutiveDays days of its occurrence.
    const std::vector<PackedDate> gone = DaysOfOccurrences(leftOut, item.ConsecutiveDays);
    std::erase_if(days, [&](PackedDate day) { return std::ranges::binary_search(gone, day); });
    return days;
}

void AddMembers(const CalendarEvent& event, const CodePage& codePage, const Settings& settings, PackedDate singlesUntil,
                std::vector<CalendarMember>& members)
{
    // Computed only when there are occurrences, since RuleHolding reads the last one.
    const std::optional<RepeatRule> rule = event.occurrences.empty() ? std::nullopt : RuleHolding(event);
    if (event.occurrences.empty() || rule) {
        // Stripped of recurrence and occurrences, the event imports as a single one, and only its
        // first item is used; a held rule is put back below as ours.
        CalendarEvent once = event;
        once.recurrence.clear();
        once.occurrences.clear();
        std::vector<ItemRecord> items = ImportedOf(std::move(once), codePage, settings, singlesUntil).items;
        if (items.empty()) return;
        CalendarMember member{items.front(), {}, {}, {}};
        // Without a rule, the item's own date is its one start.
        std::vector<PackedDate> starts{member.item.ItemDate};
        if (rule) {
            member.item.RepeatRule = EncodeRepeatRule(*rule);
            starts.clear();
            // With a rule, the days come from the occurrences the file lists, not from the rule,
            // so days the rule gives and the file lacks get no record.
            for (const CalendarMoment& occurrence : event.occurrences) starts.push_back(occurrence.date);
        }
        member.days = DaysOfOccurrences(starts, member.item.ConsecutiveDays);
        if (event.replaces) {
            // An event that replaces an occurrence keeps that occurrence's day, and its minutes
            // only when it is not all-day.
            member.replacedDay = event.replaces->date;
            if (!event.allDay) member.replacedMinutes = event.replaces->minutes;
        }
        members.push_back(std::move(member));
        return;
    }
    // A series no rule of ours gives: each occurrence on its own, standing
    // in for itself.
    const CalendarImport imported = ImportedOf(event, codePage, settings, singlesUntil);
    // leftOut is matched to items by position; an item without an entry keeps every day of its
    // rule.
    for (std::size_t i = 0; i < imported.items.size(); ++i) {
        const ItemRecord& item = imported.items[i];
        CalendarMember member{
            item,
            DaysKept(item, i < imported.leftOut.size() ? imported.leftOut[i] : std::vector<PackedDate>{}),
            {},
            {}};
        // Any member after the first in the list is marked as replacing its own date and start, so
        // that it is written back as an occurrence of the first.
        if (!members.empty()) {
            member.replacedDay = item.ItemDate;
            if (item.HasTime) member.replacedMinutes = TimeToMinutes(item.StartTime);
        }
        members.push_back(std::move(member));
    }
}

}  // namespace

std::vector<PackedDate> DaysOfItem(const ItemRecord& item)
{
    std::vector<PackedDate> days;
    const SeriesDays series{
        DecodeRepeatRule(item.RepeatRule), item.ItemDate, item.ItemDate, item.ConsecutiveDays, true, {}};
    ForEachSeriesDay(series, [&](PackedDate day) {
        days.push_back(day);
        return true;
    });
    // Sorted, so that equal sets of days give equal lists and DaysKept can search them.
    std::ranges::sort(days);
    return days;
}

std::vector<PackedDate> DaysOfOccurrences(const std::vector<PackedDate>& starts, std::uint8_t consecutiveDays)
{
    std::vector<PackedDate> days;
    for (const PackedDate start : starts)
        ForEachSeriesDay(SeriesDays{RepeatRule{}, start, start, consecutiveDays, true, {}}, [&](PackedDate day) {
            days.push_back(day);
            return true;
        });
    std::ranges::sort(days);
    return days;
}

std::optional<CalendarFileItems> ItemsOfCalendarFile(std::string_view text, const CodePage& codePage,
                                                     const Settings& settings, PackedDate singlesUntil,
                                                     std::string& why)
{
    const std::optional<CalendarReading> reading = ReadCalendarEvents(text);
    if (!reading) {
        why = "not a calendar file";
        return std::nullopt;
    }
    CalendarFileItems file;
    for (const CalendarEvent& event : reading->events) {
        // The file takes the UID of its first event that has a non-empty one.
        if (file.uid.empty()) file.uid = event.uid;
        AddMembers(event, codePage, settings, singlesUntil, file.members);
    }
    if (file.members.empty()) {
        why = "holds no event or task with a summary";
        return std::nullopt;
    }
    return file;
}

std::string CalendarFileOf(const std::string& uid, const std::vector<CalendarMember>& members, const CodePage& codePage,
                           const std::string& stampUtc)
{
    IcalCalendarStore calendar(stampUtc);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const CalendarMember& member = members[i];
        Appointment appointment = AppointmentOf(member.item, codePage, true);
        if (!appointment.recurrence.empty()) {
            // An occurrence that stands apart is still one of the series,
            // replaced by its RECURRENCE-ID rather than taken out.
            std::vector<PackedDate> held = OccurrenceStarts(member.item, member.days);
            for (const CalendarMember& apart : members)
                if (i == 0 && apart.replacedDay) held.push_back(*apart.replacedDay);
            std::ranges::sort(held);
            // Duplicates are dropped after the sort, so a replaced day the series already holds
            // appears once.
            held.erase(std::ranges::unique(held).begin(), held.end());
            appointment.occurrenceDays = std::move(held);
        }
        appointment.uid = uid;
        if (i > 0) {
            const ItemRecord& series = members.front().item;
            // A member without a replaced day replaces its own date; minutes are set only when the
            // series has a time, taken from the member first and otherwise from the series start.
            appointment.replacedDay = member.replacedDay.value_or(member.item.ItemDate);
            if (series.HasTime)
                appointment.replacedMinutes = member.replacedMinutes.value_or(TimeToMinutes(series.StartTime));
        }
        calendar.AddAppointment(appointment);
    }
    return calendar.Text();
}

}  // namespace dz
