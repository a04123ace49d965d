#pragma once

#include "exchange/calendar_store.h"

#include <set>
#include <string>
#include <string_view>
#include <tuple>

struct icalcomponent_impl;

namespace dz {

// A calendar kept as an RFC 5545 file, read and written with libical. Every
// appointment added carries a UID and a DTSTAMP; times are floating local
// times, all-day appointments DATE values. A ToDo item becomes a VTODO, a
// secret one is CLASS:PRIVATE, and the memo's colour and icon travel in
// properties of our own.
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

    bool HasAppointment(const Appointment& appointment) const override;
    void AddAppointment(const Appointment& appointment) override;

    // The whole calendar as file text: what was read kept as it was, byte
    // for byte, with the appointments added before its end; CR LF line ends
    // and long lines folded in what is added.
    std::string Text() const;

private:
    // Every appointment's start as the file writes it, subject and body,
    // for the duplicate test.
    using Known = std::set<std::tuple<std::string, std::string, std::string>>;

    void Index(icalcomponent_impl* calendar);

    std::string read_;           // the text of the file read, if any
    icalcomponent_impl* added_;  // a calendar of what has been added
    Known known_;
    std::string stamp_;
    int count_ = 0;
};

}  // namespace dz
