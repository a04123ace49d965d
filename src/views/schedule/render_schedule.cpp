#include "views/schedule/render_schedule.h"

#include "program/program.h"
#include "views/render_surface.h"
#include "views/schedule/day_rows.h"
#include "views/schedule/schedule_view_paint.h"

namespace dz {

QImage RenderScheduleView(Program& program, PackedDate date, int width, int height)
{
    program.shell.ViewMode = kScheduleView;
    Surface& surface = PrepareRenderSurface(program, width, height);
    program.grid.SetGridPackedDate(date, ShownRows::Six);
    // As after the month view: the ladder opens at the start of the day.
    OpenAtStartOfDay(program);
    DrawScheduleView(program, surface, ScheduleDraw{});
    return surface.Image().copy();
}

}  // namespace dz
