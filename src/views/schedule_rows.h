#pragma once

#include "day_list/day_list.h"
#include "views/list_view_state.h"
#include "views/schedule_layout.h"

namespace dz {

class DrawKit;
class Surface;

// Where the parts of the rows go: the schedule view and the three-month
// view place the same rows differently.
struct RowGeometry {
    int labelLeft = 0;  // the time label, right-aligned up to labelRight
    int labelRight = 0;
    int markRight = 0;  // the a/p/m mark, from labelRight + 1
    int textLeft = 0;   // icons and item texts
    int textRight = 0;
    int bandRight = 0;    // the colour band is bandRight - x - 12 wide
    int untimedTop = 0;   // the top of the first untimed row
    int timedTop = 0;     // the top of the first timed row, and of the labels
    int listItemTop = 0;  // list mode: the top of the first row's item
    QRect pullBackClear;  // what the ladder's pull-back clears
    bool bars = true;     // the overlap bars beside the labels
};

RowGeometry ScheduleRowGeometry(const ScheduleLayout& layout);

// What the rows are drawn from and into.
struct RowPainter {
    Surface& surface;
    const DrawKit& kit;
    const ScheduleLayout& layout;
    const RowGeometry& geometry;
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
