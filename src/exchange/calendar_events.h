#pragma once

#include "calendar/packed_date.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dz {

// A moment in the local time of the machine: a day and the minutes after
// its midnight.
struct CalendarMoment {
    PackedDate date = 0;
    int minutes = 0;

    friend bool operator==(const CalendarMoment&, const CalendarMoment&) = default;
    friend auto operator<=>(const CalendarMoment&, const CalendarMoment&) = default;
};

// One event or task of a calendar file, its times turned into local time.
struct CalendarEvent {
    std::u16string summary;
    std::u16string location;
    std::u16string description;
    // Our own colour and icon of the item the event was exported from.
    std::optional<int> color;
    std::optional<int> icon;
    bool secret = false;  // CLASS:PRIVATE or CONFIDENTIAL
    bool toDo = false;    // a VTODO, due at its start
    // For a completed VTODO, the local day it was completed on.
    std::optional<PackedDate> completed;
    bool allDay = false;
    CalendarMoment start;
    // Where it ends: for an all-day event the day after its last.
    CalendarMoment end;
    std::optional<int> reminderMinutes;  // before the start; negative after it
    // The recurrence rule as the file has it; empty when the event has none.
    std::string recurrence;
    // When the event repeats: the start of every occurrence up to the end of
    // 2077, its own start first, in order, with those RDATEs add and less
    // those EXDATEs, moved occurrences and cancelled ones take away.
    std::vector<CalendarMoment> occurrences;
    // The starts of occurrences the rule gives that EXDATEs, moved
    // occurrences and cancelled ones took away, in the order they were met.
    std::vector<CalendarMoment> excepted;
    // What of the event could not be kept, as short texts ("its rule is not
    // repeated: ..."); the event itself is read.
    std::vector<std::u16string> losses;
    // The UID of its component, and for a component that moves or changes
    // one occurrence of a series, the local moment that occurrence had.
    std::string uid;
    std::optional<CalendarMoment> replaces;
};

struct CalendarReading {
    std::vector<CalendarEvent> events;
    // Events that could not be read, by their summaries: no start, a start
    // outside 1951..2077, or more occurrences than can be walked.
    std::vector<std::u16string> unreadable;
    // Components that are neither events nor tasks, and cancelled events,
    // each as its kind and summary ("VJOURNAL notes").
    std::vector<std::u16string> skipped;
};

// The properties of our own that carry an item's colour and icon, as the
// decimal numbers of its memo tags.
inline constexpr const char* kCalendarColorProperty = "X-DUZARODIVAZ-COLOR";
inline constexpr const char* kCalendarIconProperty = "X-DUZARODIVAZ-ICON";

// The most occurrences an event may have.
inline constexpr std::size_t kMaxEventOccurrences = 50'000;

// Every VEVENT and VTODO of an RFC 5545 calendar, also of calendars nested
// in it; an occurrence that a VEVENT of the same UID moves or cancels (its
// RECURRENCE-ID) is taken out of the series, and the moved one read as an
// event of its own. Nothing when the text is no calendar.
std::optional<CalendarReading> ReadCalendarEvents(std::string_view text);

}  // namespace dz
