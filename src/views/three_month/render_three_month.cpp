#include "views/three_month/render_three_month.h"

#include "program/program.h"
#include "views/render_surface.h"
#include "views/three_month/three_month_view_paint.h"

namespace dz {

QImage RenderThreeMonthView(Program& program, PackedDate date, int width, int height)
{
    program.shell.ViewMode = kThreeMonthView;
    Surface& surface = PrepareRenderSurface(program, width, height);
    program.grid.SetGridPackedDate(date, ShownRows::Six);
    program.listView.FirstStep = 2 * program.settings.DefStartTime;
    program.listView.RememberedStep = program.listView.FirstStep;
    PaintThreeMonthView(program, surface, ThreeMonthDraw{});
    return surface.Image().copy();
}

}  // namespace dz
