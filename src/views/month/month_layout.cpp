#include "views/month/month_layout.h"

#include "calendar/month_grid.h"
#include "program/screen_metrics.h"
#include "views/draw_kit.h"

#include <algorithm>

namespace dz {

MonthLayout MonthLayoutOf(const ScreenMetrics& screen, const DrawKit& kit)
{
    MonthLayout layout;
    layout.width = screen.ClientWidth;
    layout.height = screen.ViewHeight;
    layout.smallHeight = kit.SmallHeight();
    layout.smallCharWidth = kit.SmallCharWidth();
    layout.midHeight = kit.MidHeight();
    layout.cellWidth = layout.width / GridColumns;
    layout.gridTop = 2 * (layout.smallHeight + 1);
    // The five rows share what the title and the weekday row leave, so the
    // last row's grid line stays inside the view however large the font.
    layout.cellHeight = (layout.height - layout.gridTop) / kMonthRows;
    // Item lines start a pixel below the cell's top, one every midHeight
    // pixels, as many as the cell height holds; those that reach down beside
    // the day number end left of it. A font that could not be made has no
    // height: then no line fits.
    const int fitting = layout.midHeight > 0 ? layout.cellHeight / layout.midHeight : 0;
    layout.linesPerCell = std::clamp(fitting, 0, kMaxMonthCellLines);
    return layout;
}

QRect MonthCellBox(const MonthLayout& layout, int row, int column)
{
    return QRect(column * layout.cellWidth + 1, layout.gridTop + row * layout.cellHeight, layout.cellWidth - 1,
                 layout.cellHeight - 1);
}

DayNumberBox DayNumberBoxOf(const MonthLayout& layout, int row, int column)
{
    DayNumberBox box;
    box.right = (column + 1) * layout.cellWidth;
    box.left = box.right - 3 * layout.smallCharWidth - 2;
    const int rowEnd = layout.gridTop + (row + 1) * layout.cellHeight;
    box.top = rowEnd - layout.smallHeight;
    box.bottom = rowEnd - 1;
    return box;
}

}  // namespace dz
