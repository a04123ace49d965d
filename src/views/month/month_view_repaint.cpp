/*
 * Draws a cursor move into the back buffer, either the whole view or just the cursor, then
 * invalidates the shell so it shows.
 */
#include "views/month/month_view_repaint.h"

#include "program/view.h"
#include "views/month/month_view_paint.h"
#include "views/program.h"

namespace dz {

void ShowMonthCursorMove(Program& program, ViewShell& shell, bool anchorChanged)
{
    // Without a back buffer nothing is drawn or invalidated.
    if (!program.backBuffer) return;
    if (anchorChanged)
        PaintMonthView(program, *program.backBuffer);
    else
        PaintMonthCursor(program, *program.backBuffer);
    shell.Invalidate();
}

}  // namespace dz
