#pragma once

#include "day_list/day_list.h"
#include "views/schedule/schedule_layout.h"
#include "views/schedule/schedule_view_state.h"

namespace dz {

class DrawKit;
class Surface;

// What the rows are drawn from and into.
struct RowPainter {
    Surface& surface;
    const DrawKit& kit;
    const ScheduleLayout& layout;
    const DayList& list;
    ListViewState& state;
    int topDayLine = 3;
    int startHour = 8;  // DefStartTime as set, for the empty rows of list mode
};

// Ladder mode: the untimed rows, then the timed part from TimedScroll on,
// pulled back while it would end above the last row with room to spare.
void DrawLadderRows(RowPainter& painter);

// List mode: the items alone, from ListScroll on.
void DrawListRows(RowPainter& painter);

}  // namespace dz
