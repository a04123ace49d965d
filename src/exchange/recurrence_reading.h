#pragma once

#include "calendar/packed_date.h"
#include "repeat/repeat_rule.h"

#include <optional>
#include <string_view>

namespace dz {

// The repeat rule an RFC 5545 recurrence rule may stand for, starting on
// `start`: daily, weekly on BYDAY's weekdays, monthly or yearly by a
// BYMONTHDAY (-1 for the last day, or the last of the days 28 up to it)
// or by numbered BYDAYs,
// with its INTERVAL. UNTIL, COUNT and WKST are left to the caller, who must
// check the rule's days against the recurrence's own; any other part makes
// it none of ours. The end is left 0.
std::optional<RepeatRule> RuleOfRecurrence(std::string_view recurrence, PackedDate start);

}  // namespace dz
