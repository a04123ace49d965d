#pragma once

#include "calendar/packed_date.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dz {

// One appointment as a desktop calendar holds it, in local time.
struct Appointment {
    std::u16string subject;
    std::u16string location;
    std::u16string body;  // the memo without its tags
    // The memo's colour and icon tags, when it has them.
    std::optional<int> color;
    std::optional<int> icon;
    bool secret = false;  // a private appointment
    bool toDo = false;    // a task due at the start, not an appointment
    PackedDate startDate = 0;
    // Minutes after the start day's midnight, past 24 hours for a time after
    // the following midnight; nothing for an all-day appointment.
    std::optional<int> startMinutes;
    // The last day, and for a timed appointment the minutes after its
    // midnight at which it ends.
    PackedDate endDate = 0;
    int endMinutes = 0;
    std::optional<int> reminderMinutes;  // before the start
    // An RFC 5545 recurrence rule without its end, and the last day an
    // occurrence may start on; empty for an appointment that happens once.
    std::string recurrence;
    PackedDate recurrenceEnd = 0;
    // For a repeating appointment the days the schedule holds an occurrence
    // on, in order; where the rule gives other days the calendar is told so.
    std::vector<PackedDate> occurrenceDays;
    // The UID to give it; empty for one made up when it is added.
    std::string uid;
    // For an occurrence of another appointment of the same UID that stands
    // apart (moved or changed there): the day and start of the occurrence it
    // takes the place of, written as its RECURRENCE-ID.
    std::optional<PackedDate> replacedDay;
    std::optional<int> replacedMinutes;
};

// The user's desktop calendar, as far as an export reaches it.
class CalendarStore {
public:
    virtual ~CalendarStore() = default;
    // Whether the calendar holds an appointment of the same start, subject
    // and body.
    virtual bool HasAppointment(const Appointment& appointment) const = 0;
    virtual void AddAppointment(const Appointment& appointment) = 0;
};

}  // namespace dz
