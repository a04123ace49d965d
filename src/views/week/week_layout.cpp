#include "views/week/week_layout.h"

#include "views/program.h"

#include <algorithm>

namespace dz {

QRect WeekLayout::Cell(int column, int row) const
{
    return QRect(column * columnWidth + 1, (row + 1) * rowHeight + 1, columnWidth - 1, rowHeight - 1);
}

int WeekLayout::DayOfColumn(int column) const
{
    if (!floating) return column == 0 ? -1 : column - 1;
    return column > cursorDay ? column - 1 : column;
}

WeekLayout WeekLayoutOf(const ScreenMetrics& screen, const DrawKit& kit, const Settings& settings, int cursorDay)
{
    WeekLayout layout;
    layout.clientWidth = screen.ClientWidth;
    layout.viewHeight = screen.ViewHeight;
    layout.smallHeight = std::max(kit.SmallHeight(), 1);
    layout.smallCharWidth = std::max(kit.SmallCharWidth(), 1);
    layout.rowHeight = layout.smallHeight + 1;
    layout.columnWidth = std::max(screen.ClientWidth / kWeekScreenColumns, 1);
    layout.halfHours = settings.DisplayStep != 0;
    layout.listMode = settings.DisplayMode != 0;
    layout.twelveHour = settings.TimeFormat == 0;
    layout.floating = settings.WeekFloat != 0;
    layout.finalHour = std::clamp(settings.DefFinalTime, 0, 30);
    layout.startHour = std::clamp(settings.DefStartTime, 0, layout.finalHour);
    const int topWeekLine = std::clamp(settings.TopWeekLine, 0, kMaxListRows);
    const int stepsPerHour = layout.halfHours ? 2 : 1;
    layout.rows = std::clamp(
        std::min((screen.ViewHeight - 2) / layout.rowHeight, stepsPerHour * layout.finalHour + topWeekLine + 1), 2,
        kMaxListRows);
    layout.topWeekLine = std::min(topWeekLine, layout.rows - 1);
    layout.cursorDay = std::clamp(cursorDay, 0, 6);
    return layout;
}

WeekLayout CurrentWeekLayout(const Program& program)
{
    return WeekLayoutOf(program.screen, program.kit, program.settings, program.grid.cursor.column);
}

}  // namespace dz
