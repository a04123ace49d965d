#include "views/month/render_month.h"

#include "program/program.h"
#include "views/month/month_view_paint.h"

namespace dz {

QImage RenderMonthView(Program& program, PackedDate date, int width, int height)
{
    program.shell.ViewMode = kMonthView;
    program.screen = {width, height, kCommandBarHeight};
    program.backBuffer.emplace(width, height);
    program.kit.CreateSystemFont();
    program.kit.LoadIconBitmaps();
    program.kit.CreateFonts(*program.backBuffer, width);
    program.grid.SetGridPackedDate(date, ShownRows::Five);
    PaintMonthView(program, *program.backBuffer);
    return program.backBuffer->Image().copy();
}

}  // namespace dz
