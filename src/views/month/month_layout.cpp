#include "views/month/month_layout.h"

#include "calendar/month_grid.h"
#include "program/screen_metrics.h"
#include "views/draw_kit.h"

#include <algorithm>

namespace dz {

namespace {

// Below the weekday row the cells share the view's height less the title
// row and a small margin.
constexpr int kCellAreaMargin = 10;

}  // namespace

MonthLayout MonthLayoutOf(const ScreenMetrics& screen, const DrawKit& kit)
{
    MonthLayout layout;
    layout.width = screen.ClientWidth;
    layout.height = screen.ViewHeight;
    layout.smallHeight = kit.SmallHeight();
    layout.smallCharWidth = kit.SmallCharWidth();
    layout.midHeight = kit.MidHeight();
    layout.cellWidth = layout.width / GridColumns;
    layout.cellHeight = (layout.height - layout.smallHeight - kCellAreaMargin) / kMonthRows;
    layout.gridTop = 2 * (layout.smallHeight + 1);
    // A font that could not be made has no height: then no line fits.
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
