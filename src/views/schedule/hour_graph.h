#pragma once

#include "day_list/day_list.h"

namespace dz {

class DrawKit;
class Surface;
struct ScheduleLayout;

// Left of the list, how busy each half hour of the day is: the hours from
// the start of the day, thinned out when the graph is too low for all of
// them, and a cell per half hour shaded by its load, from white to black.
// Leaves the kit's pen and brush selected again.
void DrawHourGraph(Surface& surface, DrawKit& kit, const ScheduleLayout& layout, const HalfHourLoad& load,
                   bool whiteShown);

}  // namespace dz
