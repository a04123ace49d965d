#pragma once

#include "repeat/repeat_rule.h"

#include <string_view>

namespace dz {

// Reads a rule's text form word by word into `rule`, in place: the kind, the
// start and end dates, a non-zero interval, "Pos" or "Date", and the
// month/day (any month 1 to 12 with any day 1 to 31), which makes the rule present; then every weekday, week and month
// name adds its member to its set, and other words are passed over. A word
// that does not read, or a missing one, stops the reading where it stands:
// what was read before stays, and the rule is present only when the month/day
// was reached. Returns whether it was.
bool ReadRuleText(std::u16string_view text, RepeatRule& rule);

}  // namespace dz
