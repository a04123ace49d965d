/*
 * Renders the three-month view for a date into an image. PrepareDayListRender readies the program
 * and a surface of the given size, the view paints into it, and the image is copied out.
 */
#include "views/three_month/render_three_month.h"

#include "views/program.h"
#include "views/render_surface.h"
#include "views/three_month/three_month_view_paint.h"

namespace dz {

QImage RenderThreeMonthView(Program& program, PackedDate date, int width, int height)
{
    Surface& surface = PrepareDayListRender(program, kThreeMonthView, date, width, height);
    PaintThreeMonthView(program, surface, ThreeMonthDraw{});
    // QImage::copy gives the caller its own pixels, apart from the surface's image.
    return surface.Image().copy();
}

}  // namespace dz
