#pragma once

#include "repeat/repeat_rule.h"

#include <string>

namespace dz {

// The RFC 5545 recurrence rule (without UNTIL) whose occurrences are the
// rule's: FREQ and INTERVAL from the kind and interval, BYDAY from the
// weekday set (numbered by the week set when the rule goes by position),
// BYMONTH from the month set, and for a by-date rule the day of monthDay,
// where a day past a month's end falls on its last day. Empty for a rule
// that is absent or of no kind that repeats.
std::string RecurrenceText(const RepeatRule& rule);

}  // namespace dz
