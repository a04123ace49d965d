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

// One event of a calendar file, its times turned into local time.
struct CalendarEvent {
    std::u16string summary;
    std::u16string location;
    std::u16string description;
    bool allDay = false;
    CalendarMoment start;
    // Where it ends: for an all-day event the day after its last.
    CalendarMoment end;
    std::optional<int> reminderMinutes;  // before the start
    // The recurrence rule as the file has it; empty when the event has none.
    std::string recurrence;
    bool extraDates = false;  // RDATE or EXDATE add or take away occurrences
    // When the event repeats: the start of every occurrence up to the end of
    // 2077, its own start first, in order.
    std::vector<CalendarMoment> occurrences;
};

struct CalendarReading {
    std::vector<CalendarEvent> events;
    // Events that could not be read, by their summaries: no start, a start
    // outside 1951..2077, or more occurrences than can be walked.
    std::vector<std::u16string> unreadable;
};

// The most occurrences an event may have.
inline constexpr std::size_t kMaxEventOccurrences = 50'000;

// Every VEVENT of an RFC 5545 calendar; nothing when the text is no calendar.
std::optional<CalendarReading> ReadCalendarEvents(std::string_view text);

}  // namespace dz
