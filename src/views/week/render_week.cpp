/*
 * Renders a week view off screen: a prepared day-list surface is drawn from a fresh WeekViewState
 * with a rebuild, and a deep copy of its image is returned.
 */
#include "views/week/render_week.h"

#include "views/program.h"
#include "views/render_surface.h"
#include "views/week/week_view_paint.h"
#include "views/week/week_view_state.h"

namespace dz {

QImage RenderWeekView(Program& program, PackedDate date, int width, int height)
{
    Surface& surface = PrepareDayListRender(program, kWeekView, date, width, height);
    WeekViewState state;
    DrawWeekView(program, state, surface, WeekDraw::Rebuild, true);
    return surface.Image().copy();
}

}  // namespace dz
