#include "views/todo/todo_layout.h"

#include "program/screen_metrics.h"
#include "views/draw_kit.h"
#include "views/schedule/schedule_view_state.h"

#include <algorithm>

namespace dz {

ToDoLayout ToDoLayoutOf(const ScreenMetrics& screen, const DrawKit& kit)
{
    ToDoLayout layout;
    layout.width = screen.ClientWidth - 2;
    layout.smallHeight = std::max(kit.SmallHeight(), 1);
    layout.bigHeight = std::max(kit.BigHeight(), 1);
    // The columns count in the big font's character width, as on the pocket
    // screen. A desktop font is wider than the device's, and there the title
    // column would start past the row's end: the columns narrow instead, so
    // that the titles keep at least a third of the row.
    layout.bigCharWidth = std::max(std::min(kit.BigCharWidth(), layout.width * 2 / 3 / kTitleColumn), 1);
    layout.rows = std::clamp((screen.ViewHeight - layout.smallHeight - 6) / layout.bigHeight, 1, kMaxListRows);
    return layout;
}

QRect ToDoRowBand(const ToDoLayout& layout, int row)
{
    return QRect(layout.TitleLeft(), layout.RowTop(row), layout.width - layout.TitleLeft(), layout.bigHeight);
}

}  // namespace dz
