#include "views/three_month/render_three_month.h"

#include "program/program.h"
#include "views/render_surface.h"
#include "views/schedule/day_rows.h"
#include "views/three_month/three_month_view_paint.h"

namespace dz {

QImage RenderThreeMonthView(Program& program, PackedDate date, int width, int height)
{
    program.shell.ViewMode = kThreeMonthView;
    Surface& surface = PrepareRenderSurface(program, width, height);
    program.grid.SetGridPackedDate(date, ShownRows::Six);
    // As after the month view: the ladder opens at the start of the day.
    OpenAtStartOfDay(program);
    PaintThreeMonthView(program, surface, ThreeMonthDraw{});
    return surface.Image().copy();
}

}  // namespace dz
