/*
 * Steps the a/p/m mark index along a list. ListMarkBefore moves to "p" or "m" once an item's hour
 * passes noon or midnight; ListMarkAfter turns a shown letter into the blank after it.
 */
#include "views/time_marks.h"

namespace dz {

int ListMarkBefore(int mark, int hour)
{
    // E.g. mark 0 at hour 13 becomes 2, "p"; mark 1, the blank after "a", at hour 13 also becomes
    // 2 through the increment below; mark 3 at hour 25 becomes 4.
    if (mark == 0 && hour > 12) mark = kAfterNoonMark;
    if (mark == 2 && hour > 24) mark = kAfterMidnightMark;
    if ((mark == 1 && hour > 12) || (mark == 3 && hour > 24)) ++mark;
    return mark;
}

// An even (letter) mark becomes the odd blank after it, so a letter shows once and the following
// rows stay blank.
int ListMarkAfter(int mark) { return mark % 2 == 0 ? mark + 1 : mark; }

}  // namespace dz
