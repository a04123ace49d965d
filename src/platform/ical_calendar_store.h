#pragma once

#include "platform/calendar_store.h"

#include <set>
#include <string>
#include <string_view>
#include <utility>

struct icalcomponent_impl;

namespace dz {

// A calendar kept as an RFC 5545 file, read and written with libical. Every
// appointment added carries a UID and a DTSTAMP; times are floating local
// times, all-day appointments DATE values.
class IcalCalendarStore final : public CalendarStore {
public:
    // An empty calendar; `stampUtc` is the DTSTAMP of what is added, as
    // "yyyymmddThhmmssZ".
    explicit IcalCalendarStore(std::string stampUtc);
    ~IcalCalendarStore() override;
    IcalCalendarStore(const IcalCalendarStore&) = delete;
    IcalCalendarStore& operator=(const IcalCalendarStore&) = delete;

    // Takes in the calendar of an existing file; false, keeping what was
    // there, when the text is no calendar.
    bool Read(std::string_view text);

    bool HasAppointment(PackedDate startDate, std::u16string_view subject) const override;
    void AddAppointment(const Appointment& appointment) override;

    // The whole calendar as file text: CR LF line ends, long lines folded.
    std::string Text() const;

private:
    // Every appointment's start day and subject, for the duplicate test.
    using Known = std::set<std::pair<PackedDate, std::string>>;

    void Index();

    icalcomponent_impl* calendar_;
    Known known_;
    std::string stamp_;
    int added_ = 0;
};

}  // namespace dz
