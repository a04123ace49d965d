#pragma once

#include "exchange/calendar_events.h"
#include "repeat/repeat_rule.h"

#include <optional>
#include <vector>

namespace dz {

// A part of a series read from a calendar file, as the schedule keeps it:
// a stretch of occurrences that a repeat rule of ours gives at one time of
// day, or one occurrence alone.
struct SeriesPiece {
    CalendarMoment start;            // its first occurrence
    std::optional<RepeatRule> rule;  // nothing for a lone occurrence
    // The first days of occurrences of the rule the series does not have,
    // in order: they were excepted.
    std::vector<PackedDate> leftOut;

    friend bool operator==(const SeriesPiece&, const SeriesPiece&) = default;
};

// Splits the occurrences of a series, in order, into pieces, in the order of
// their starts. `rule` is the rule of ours the series' recurrence stands for.
// A piece with a rule holds every occurrence the rule gives from its start to
// its end, at its start's time of day, but for days `excepted` names; where
// local time moves (daylight saving in another zone) a new piece begins. An
// occurrence no rule piece holds is a lone piece.
std::vector<SeriesPiece> PiecesOfSeries(const RepeatRule& rule, const std::vector<CalendarMoment>& occurrences,
                                        const std::vector<CalendarMoment>& excepted);

}  // namespace dz
