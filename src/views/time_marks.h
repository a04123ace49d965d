#pragma once

namespace dz {

// The a/p/m marks beside the time labels of the 12-hour display, indexed 0
// to 5: "a" at the first morning row, "p" at the first one after noon, "m"
// at the first one after midnight; the odd indexes are blanks.
inline constexpr char16_t kTimeMarks[] = u"a p m ";
inline constexpr int kAfterNoonMark = 2;
inline constexpr int kAfterMidnightMark = 4;

// The mark of a listed item starting at `hour`, the mark before it given.
int ListMarkBefore(int mark, int hour);

// The mark after a listed item was labelled with `mark`.
int ListMarkAfter(int mark);

}  // namespace dz
