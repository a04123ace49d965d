#pragma once

#include "calendar/packed_date.h"
#include "repeat/repeat_rule.h"

#include <optional>

namespace dz {

// The dates of a series come from its rule alone, one after the other: the
// first from the start the user gave, every further one from the one before.
// Both functions read the rule's kind and fields and leave the test of
// `present` to their callers. No search runs past 2077-12-31, whatever the
// rule bytes hold.

// The first date of the series anchored on `start`. Monthly and yearly rules
// are anchored on the month or year of the start, so their first date may lie
// before it (the first Monday of the month of a start on the 20th). A search
// that finds no day matching the sets ends at 2077-12-31, which is then the
// answer. A by-date day past the end of a month falls on its last day, and a
// day of 0 on its first. A daily rule, a kind no rule has, a yearly date with
// no real month and a start that is not a full date give the start unchanged.
PackedDate FirstOccurrence(const RepeatRule& rule, PackedDate start);

// The occurrence after `occurrence`, or nothing when the series ends: the next
// date would pass the rule's end date or the end of the calendar, the interval
// is 0, the kind is none that repeats, or `occurrence` is not a full date.
// Dates grow strictly from one occurrence to the next.
std::optional<PackedDate> NextOccurrence(const RepeatRule& rule, PackedDate occurrence);

}  // namespace dz
