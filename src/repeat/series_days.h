#pragma once

#include "calendar/packed_date.h"
#include "repeat/repeat_rule.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace dz {

// The days whose records a save or a delete of one item touches: with `all`,
// every day of every occurrence of a present rule, walked from the first
// occurrence, or every day of the lone occurrence of an item that does not
// repeat; without it, the lone day alone. Each record of a series is one day
// of one occurrence, so these are also the KeyDates of its records.
struct SeriesDays {
    RepeatRule rule;
    PackedDate firstOccurrence = 0;  // the item's ItemDate
    PackedDate lone = 0;             // the occurrence taken when the series is not walked
    std::uint8_t consecutiveDays = 0;
    bool all = false;
    // First days of occurrences of the rule that the series does not hold,
    // in order: a calendar read in may leave some out, as deleting one
    // occurrence in a view does. Their days are not walked.
    std::vector<PackedDate> leftOut;
};

// Calls `visit` for every day in walk order, stopping at the first false,
// which it then returns. Occurrences that overlap share days, and such a day
// comes once for each of them. An occurrence of 0 days has none, except
// that without `all` the lone day always comes; days past 2077-12-31 never
// do.
bool ForEachSeriesDay(const SeriesDays& series, const std::function<bool(PackedDate)>& visit);

}  // namespace dz
