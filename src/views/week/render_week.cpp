#include "views/week/render_week.h"

#include "program/program.h"
#include "views/render_surface.h"
#include "views/week/week_view_paint.h"
#include "views/week/week_view_state.h"

namespace dz {

QImage RenderWeekView(Program& program, PackedDate date, int width, int height)
{
    program.shell.ViewMode = kWeekView;
    Surface& surface = PrepareRenderSurface(program, width, height);
    program.grid.SetGridPackedDate(date, ShownRows::Five);
    // As after the month view: the ladders open at the start of the day.
    program.listView.FirstStep = 2 * program.settings.DefStartTime;
    program.listView.RememberedStep = program.listView.FirstStep;
    WeekViewState state;
    DrawWeekView(program, state, surface, WeekDraw::Rebuild, true);
    return surface.Image().copy();
}

}  // namespace dz
