/*
 * Draws a date's schedule view in full into a fresh back buffer and returns a deep copy, which
 * later draws leave unchanged.
 */
#include "views/schedule/render_schedule.h"

#include "views/program.h"
#include "views/render_surface.h"
#include "views/schedule/schedule_view_paint.h"

namespace dz {

QImage RenderScheduleView(Program& program, PackedDate date, int width, int height)
{
    Surface& surface = PrepareDayListRender(program, kScheduleView, date, width, height);
    DrawScheduleView(program, surface, ScheduleDraw{});
    return surface.Image().copy();
}

}  // namespace dz
