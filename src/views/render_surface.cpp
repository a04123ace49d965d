/*
 * Prepares the program for drawing off screen: the screen size, a fresh back buffer that logs its
 * texts, and the drawing kit's fonts and icons for that width; for day-list views also the view
 * mode, grid date and first ladder step.
 */
#include "views/render_surface.h"

#include "views/program.h"

namespace dz {

Surface& PrepareRenderSurface(Program& program, int width, int height)
{
    program.screen = {width, height, kCommandBarHeight};
    program.backBuffer.emplace(width, height);
    // What a picture shows where can be read back, as tests do.
    program.backBuffer->KeepTextLog(true);
    program.kit.CreateSystemFont();
    program.kit.LoadIconBitmaps();
    program.kit.CreateFonts(*program.backBuffer, width);
    return *program.backBuffer;
}

Surface& PrepareDayListRender(Program& program, int viewMode, PackedDate date, int width, int height)
{
    program.shell.ViewMode = viewMode;
    Surface& surface = PrepareRenderSurface(program, width, height);
    // The schedule and three-month views lay the grid out in six rows, the others in five.
    program.grid.SetGridPackedDate(
        date, viewMode == kScheduleView || viewMode == kThreeMonthView ? ShownRows::Six : ShownRows::Five);
    // Two steps to the hour: a DefStartTime of 8 opens the ladder at step 16.
    program.listView.FirstStep = 2 * program.settings.DefStartTime;
    program.listView.RememberedStep = program.listView.FirstStep;
    return surface;
}

}  // namespace dz
