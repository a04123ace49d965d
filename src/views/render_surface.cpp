#include "views/render_surface.h"

#include "program/program.h"
#include "views/month/render_month.h"

namespace dz {

Surface& PrepareRenderSurface(Program& program, int width, int height)
{
    program.screen = {width, height, kCommandBarHeight};
    program.backBuffer.emplace(width, height);
    program.kit.CreateSystemFont();
    program.kit.LoadIconBitmaps();
    program.kit.CreateFonts(*program.backBuffer, width);
    return *program.backBuffer;
}

}  // namespace dz
