#pragma once

#include "day_list/day_list.h"
#include "views/week/week_layout.h"

namespace dz {

// Walks a day's ladder as the week shows it: the timed entries from
// `scroll` on, one per week row from TopWeekLine to the last row, never
// into the end-of-day row. `visit(row, entry)` sees each. True when the
// ladder ended above the last row with room left, or in half-hour steps on
// the half hour after the last hour: then it can move back a step.
template <typename Visit>
bool WalkTimedRows(const WeekLayout& layout, const DayList& list, int scroll, Visit&& visit)
{
    const int endOfDayHour = layout.finalHour + 1;
    int index = list.UntimedCount + scroll;
    for (int row = layout.topWeekLine; row <= layout.LastRow(); ++row, ++index) {
        if (index >= list.EntryCount() || index >= kDayListCapacity) return true;
        const DayEntry& entry = list.entries[static_cast<std::size_t>(index)];
        if (entry.time / 64 == endOfDayHour) return true;
        visit(row, entry);
    }
    if (!layout.halfHours || index <= list.UntimedCount) return false;
    const PackedTime last = list.entries[static_cast<std::size_t>(index - 1)].time;
    return last / 64 == layout.finalHour && last % 64 == 30;
}

}  // namespace dz
