#include "views/todo/render_todo.h"

#include "views/program.h"
#include "views/render_surface.h"
#include "views/todo/todo_view_paint.h"

namespace dz {

QImage RenderToDoView(Program& program, PackedDate date, int width, int height)
{
    program.shell.ViewMode = kToDoView;
    Surface& surface = PrepareRenderSurface(program, width, height);
    program.grid.SetGridPackedDate(date, ShownRows::Six);
    DrawToDoView(program, surface, true, false);
    // copy() gives an image with its own data, apart from the program's surface.
    return surface.Image().copy();
}

}  // namespace dz
