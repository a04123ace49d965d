#pragma once

#include "calendar/packed_date.h"

#include <optional>
#include <string>
#include <string_view>

namespace dz {

// One appointment as a desktop calendar holds it, in local time.
struct Appointment {
    std::u16string subject;
    std::u16string location;
    std::u16string body;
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
};

// The user's desktop calendar, as far as an export reaches it.
class CalendarStore {
public:
    virtual ~CalendarStore() = default;
    // Whether an appointment starting on that day has that subject.
    virtual bool HasAppointment(PackedDate startDate, std::u16string_view subject) const = 0;
    virtual void AddAppointment(const Appointment& appointment) = 0;
};

}  // namespace dz
