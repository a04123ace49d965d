/*
 * Renders the month view off screen: sets month mode, prepares a surface of the given size, moves
 * the grid to the date and paints.
 */
#include "views/month/render_month.h"

#include "views/month/month_view_paint.h"
#include "views/program.h"
#include "views/render_surface.h"

namespace dz {

QImage RenderMonthView(Program& program, PackedDate date, int width, int height)
{
    program.shell.ViewMode = kMonthView;
    Surface& surface = PrepareRenderSurface(program, width, height);
    program.grid.SetGridPackedDate(date, ShownRows::Five);
    PaintMonthView(program, surface);
    // The deep copy keeps the returned image unchanged by later draws into the surface.
    return surface.Image().copy();
}

}  // namespace dz
