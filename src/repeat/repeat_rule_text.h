#pragma once

#include "repeat/repeat_rule.h"

#include <string>

namespace dz {

// The rule as one line of blank-separated words, the form the CSV export and
// the clipboard carry: "None" for an absent rule, otherwise the kind name, the
// start and end dates, the interval, "Pos" or "Date", the month/day, and the
// names of the listed weekdays, weeks and months, e.g.
// "週間 2001/11/5 2002/11/5 2 Date 11/5 月 木 第1 11月". Every field is
// written whatever the kind, so the line keeps the whole rule.
std::u16string FormatRepeatRule(const RepeatRule& rule);

}  // namespace dz
