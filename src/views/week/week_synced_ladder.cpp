/*
 * Merges the seven days' timed entries into one shared ladder, counts the rows the week's lists
 * would fill, and places the shared ladder on screen. MergedRows builds the rows that RowsNeeded
 * counts and SyncLadders shows. With `place`, SyncLadders starts from the cursor day's timed
 * scroll and backs up through WalkSyncedRows. It then rewrites every day's timedScroll and the
 * stored sharedLadderStart, which a later call without `place` reuses.
 */
#include "views/week/week_synced_ladder.h"

#include <algorithm>

namespace dz {

namespace {

// The next entry of a day's timed part still before the end of the day.
bool Ahead(const DayList& list, int index, int endOfDayHour)
{
    // Timed entries follow the untimed ones in `entries`, so callers start at UntimedCount. time /
    // 64 is compared as an hour with the hour after the last one shown.
    return index < list.EntryCount() && index < kDayListCapacity &&
           list.entries[static_cast<std::size_t>(index)].time / 64 < endOfDayHour;
}

std::vector<SyncedRow> MergedRows(const std::array<DayList, kDayListSlots>& lists, int endOfDayHour)
{
    std::vector<SyncedRow> rows;
    std::array<int, kWeekDays> next{};
    for (int day = 0; day < kWeekDays; ++day)
        next[static_cast<std::size_t>(day)] = lists[static_cast<std::size_t>(day)].UntimedCount;
    // Each pass finds the earliest time among the days' next entries, then lays rows at that time
    // until no day has another entry there. Rows keep each entry's absolute list index. Example:
    // Monday at 9:00, 9:00 and 10:00, and Tuesday at 9:00 and 11:00, give these rows: 9:00 (both
    // days), 9:00 (Monday only), 10:00 (Monday) and 11:00 (Tuesday).
    for (;;) {
        bool any = false;
        PackedTime time = 0;
        for (int day = 0; day < kWeekDays; ++day) {
            const std::size_t d = static_cast<std::size_t>(day);
            if (!Ahead(lists[d], next[d], endOfDayHour)) continue;
            const PackedTime at = lists[d].entries[static_cast<std::size_t>(next[d])].time;
            time = any ? std::min(time, at) : at;
            any = true;
        }
        if (!any) return rows;
        // Each pass ends on an empty row, which is dropped. The earliest entry is always placed in
        // the first row, so the outer loop ends.
        for (bool placed = true; placed;) {
            placed = false;
            SyncedRow row{time, {}};
            for (int day = 0; day < kWeekDays; ++day) {
                const std::size_t d = static_cast<std::size_t>(day);
                const bool here = Ahead(lists[d], next[d], endOfDayHour) &&
                                  lists[d].entries[static_cast<std::size_t>(next[d])].time == time;
                row.entry[d] = here ? next[d]++ : SyncedRow::kNoEntry;
                placed = placed || here;
            }
            if (placed) rows.push_back(row);
        }
    }
}

// The first row from `from` on that shows an entry of the day.
int RowOfDay(const SyncedLadder& ladder, int from, int day)
{
    const auto found = std::find_if(ladder.rows.begin() + from, ladder.rows.end(), [&](const SyncedRow& row) {
        return row.entry[static_cast<std::size_t>(day)] != SyncedRow::kNoEntry;
    });
    return static_cast<int>(found - ladder.rows.begin());
}

}  // namespace

WeekRowsNeeded RowsNeeded(const std::array<DayList, kDayListSlots>& lists, int finalHour, bool synced)
{
    const int endOfDayHour = finalHour + 1;
    WeekRowsNeeded needed;
    for (int day = 0; day < kWeekDays; ++day) {
        const DayList& list = lists[static_cast<std::size_t>(day)];
        int index = list.UntimedCount;
        while (Ahead(list, index, endOfDayHour)) ++index;
        needed.ladder = std::max(needed.ladder, index - list.UntimedCount);
        needed.untimed = std::max(needed.untimed, list.UntimedCount);
    }
    // Each distinct time takes its own row, so the shared ladder can outgrow every day's own
    // count, and its count replaces theirs.
    if (synced) needed.ladder = static_cast<int>(MergedRows(lists, endOfDayHour).size());
    return needed;
}

DayEntry SyncedLadder::EntryAt(const std::array<DayList, kDayListSlots>& lists, int index, int day) const
{
    const SyncedRow& row = rows[static_cast<std::size_t>(index)];
    const int entry = row.entry[static_cast<std::size_t>(day)];
    if (entry != SyncedRow::kNoEntry)
        return lists[static_cast<std::size_t>(day)].entries[static_cast<std::size_t>(entry)];
    DayEntry step;
    step.time = row.time;
    return step;
}

SyncedLadder SyncLadders(const std::array<DayList, kDayListSlots>& lists, const WeekLayout& layout,
                         WeekViewState& state, bool place)
{
    SyncedLadder ladder;
    ladder.rows = MergedRows(lists, layout.finalHour + 1);
    const int count = static_cast<int>(ladder.rows.size());
    // Without `place`, the stored start is only held within the current row count, which may have
    // shrunk since it was stored.
    if (!place) {
        ladder.start = std::clamp(state.sharedLadderStart, 0, count);
        return ladder;
    }
    const std::size_t q = static_cast<std::size_t>(layout.cursorDay);
    // This is the absolute index of the cursor day's first shown timed entry. kNoEntry is -1, so
    // rows without a cursor-day entry never match below, and start stays at count when no row
    // does.
    const int scrolled = lists[q].UntimedCount + state.timedScroll[q];
    ladder.start = count;
    for (int index = 0; index < count; ++index) {
        if (ladder.rows[static_cast<std::size_t>(index)].entry[q] >= scrolled) {
            ladder.start = index;
            break;
        }
    }
    const auto skip = [](int, int) {};
    while (ladder.start > 0 && WalkSyncedRows(layout, ladder, ladder.start, skip)) --ladder.start;
    state.sharedLadderStart = ladder.start;
    for (int day = 0; day < kWeekDays; ++day) {
        const std::size_t d = static_cast<std::size_t>(day);
        const int index = RowOfDay(ladder, ladder.start, day);
        // A day with no entry shown from start gets TimedCount, past all its timed entries.
        state.timedScroll[d] = index < count
                                   ? ladder.rows[static_cast<std::size_t>(index)].entry[d] - lists[d].UntimedCount
                                   : lists[d].TimedCount;
    }
    return ladder;
}

}  // namespace dz
