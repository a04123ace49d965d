#pragma once

#include "day_list/day_list.h"
#include "views/week/week_layout.h"
#include "views/week/week_synced_ladder.h"
#include "views/week/week_view_state.h"

namespace dz {

class DrawKit;
class Surface;

// What the week's columns are drawn from and into.
struct WeekPainter {
    Surface& surface;
    const DrawKit& kit;
    const WeekLayout& layout;
    const std::array<DayList, kDayListSlots>& lists;
    WeekViewState& state;
    // The shared ladder while the days' ladders are kept in step; null
    // otherwise.
    const SyncedLadder* synced = nullptr;

    const DayList& List(int day) const { return lists[static_cast<std::size_t>(day)]; }
};

// A day's column, in ladder or list mode, recording its rows. A ladder that
// would end above the last row with room to spare is pulled back.
void DrawWeekDay(WeekPainter& painter, int day);

// The time column: the cursor day's row times, their a/p/m marks and, in
// the ladder, the overlap bars.
void DrawTimeColumn(WeekPainter& painter);

}  // namespace dz
