#pragma once

#include "calendar/packed_date.h"

#include <compare>
#include <cstdint>
#include <optional>

namespace dz {

struct Today;

// A minute on the calendar: a full date and a time of day within 0:00..23:59.
// Moments compare in time order, since full dates do as plain numbers.
struct AlarmMoment {
    PackedDate date = 0;
    PackedTime time = 0;

    friend auto operator<=>(const AlarmMoment&, const AlarmMoment&) = default;
};

// The minute `minutes` after (or, when negative, before) midnight starting
// `date`, carried over as many days as it takes. Nothing when `date` is not
// a full date or the result lies outside the years a date can hold.
std::optional<AlarmMoment> MomentAfterMidnight(PackedDate date, int minutes);

// When an item rings: its record's day at its start time, less the lead.
std::optional<AlarmMoment> AlarmMomentOf(PackedDate keyDate, PackedTime startTime, int leadMinutes);

// The longest lead a record can hold, in minutes.
inline constexpr int kLongestLead = UINT8_MAX;

// Whether the moment is still to come: a later day, or today at a later
// minute than now. The current minute itself has passed.
bool StillToCome(const AlarmMoment& moment, const Today& now);

// The minute `now` falls in; nothing outside the years a date can hold.
std::optional<AlarmMoment> MinuteOf(const Today& now);

// The moment a snooze of `minutes` from now comes back.
std::optional<AlarmMoment> SnoozeMoment(const Today& now, int minutes);

}  // namespace dz
