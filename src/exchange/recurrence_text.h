#pragma once

#include "repeat/repeat_rule.h"

#include <string>

namespace dz {

// The RFC 5545 recurrence rule (without UNTIL) whose occurrences are the
// rule's: FREQ and INTERVAL from the kind and interval, BYDAY from the
// weekday set (numbered by the week set when the rule goes by position),
// BYMONTH from the month set, and for a by-date rule the day of monthDay:
// -1 for the 31st of a monthly rule, otherwise the day itself, where the
// last days of shorter months (the 29th and 30th of a monthly rule,
// February's 29th of a yearly one) are the calendar store's to add. Weekly
// rules count their weeks from Sunday (WKST=SU). Empty for a rule that is
// absent or of no kind that repeats.
std::string RecurrenceText(const RepeatRule& rule);

}  // namespace dz
