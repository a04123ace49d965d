#pragma once

#include "day_list/day_list.h"
#include "views/week/week_layout.h"
#include "views/week/week_view_state.h"

#include <array>
#include <vector>

namespace dz {

// One row of the week's shared ladder: its time and, for each day, the
// index of the day-list entry shown in it, or kNoEntry.
struct SyncedRow {
    static constexpr int kNoEntry = -1;
    PackedTime time = 0;
    std::array<int, kWeekDays> entry{};
};

// With WeekSync on the seven ladders are one: a row for every time at which
// any day has an entry before the end of the day (as many rows as the day
// with most entries at that time needs), each day's entries in the rows of
// their times. So a row shows the same time in every column, and a day
// without an entry at that time shows the row empty, as a step row.
struct SyncedLadder {
    std::vector<SyncedRow> rows;
    int start = 0;  // the first row shown

    // The day's entry at row `index`, or a step row of that row's time.
    DayEntry EntryAt(const std::array<DayList, kDayListSlots>& lists, int index, int day) const;
};

// The shared ladder of the week's lists. With `place`, shown from the row of
// the cursor day's timed scroll, pulled back a row at a time while it would
// end above the last row with room to spare; every day's timed scroll then
// points at its first entry shown. Without, shown from where it was last
// placed, as the columns drawn then show it.
SyncedLadder SyncLadders(const std::array<DayList, kDayListSlots>& lists, const WeekLayout& layout,
                         WeekViewState& state, bool place);

// The rows that the week's lists would fill: the longest of their ladders
// before the end of the day (the shared one, or each day's own), and the
// most untimed items of a day.
WeekRowsNeeded RowsNeeded(const std::array<DayList, kDayListSlots>& lists, int finalHour, bool synced);

// Walks the shared ladder from `start`, as WalkTimedRows walks one day's:
// `visit(row, index)` sees each row shown with its index. True when the
// ladder ended above the last row with room left, or in half-hour steps on
// the half hour after the last hour.
template <typename Visit>
bool WalkSyncedRows(const WeekLayout& layout, const SyncedLadder& ladder, int start, Visit&& visit)
{
    int index = start;
    for (int row = layout.topWeekLine; row <= layout.LastRow(); ++row, ++index) {
        if (index >= static_cast<int>(ladder.rows.size())) return true;
        visit(row, index);
    }
    if (!layout.halfHours || index <= 0) return false;
    const PackedTime last = ladder.rows[static_cast<std::size_t>(index - 1)].time;
    return last / 64 == layout.finalHour && last % 64 == 30;
}

}  // namespace dz
