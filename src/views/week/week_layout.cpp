/*
 * Computes the week view's geometry from screen size, font metrics and settings. Cell and
 * DayOfColumn map between rows, columns and pixel boxes, with row 0 kept for the header.
 * WeekLayoutOf picks the row count, half-hour steps and the untimed band, letting a window wider
 * than kFreshClientWidth grow rows toward what the days need, and CurrentWeekLayout feeds it the
 * program's settings and day lists.
 */
#include "views/week/week_layout.h"

#include "views/program.h"
#include "views/render_surface.h"
#include "views/week/week_synced_ladder.h"

#include <algorithm>

namespace dz {

QRect WeekLayout::Cell(int column, int row) const
{
    // Cells start one row below the header, inset one pixel: with columnWidth 60 and rowHeight 12,
    // Cell(2, 0) is at x 121, y 13, 59 × 11.
    return QRect(column * columnWidth + 1, (row + 1) * rowHeight + 1, columnWidth - 1, rowHeight - 1);
}

int WeekLayout::DayOfColumn(int column) const
{
    // Without floating, column 0 gives -1 and later columns the day before; with floating and
    // cursorDay 2, columns 2 and 3 both give day 2 and column 7 gives day 6.
    if (!floating) return column == 0 ? -1 : column - 1;
    return column > cursorDay ? column - 1 : column;
}

WeekLayout WeekLayoutOf(const ScreenMetrics& screen, const DrawKit& kit, const Settings& settings, int cursorDay,
                        WeekRowsNeeded needed)
{
    WeekLayout layout;
    layout.clientWidth = screen.ClientWidth;
    layout.viewHeight = screen.ViewHeight;
    layout.smallHeight = std::max(kit.SmallHeight(), 1);
    layout.smallCharWidth = std::max(kit.SmallCharWidth(), 1);
    layout.rowHeight = layout.smallHeight + 1;
    layout.columnWidth = std::max(screen.ClientWidth / kWeekScreenColumns, 1);
    layout.listMode = settings.DisplayMode != 0;
    layout.twelveHour = settings.TimeFormat == 0;
    layout.floating = settings.WeekFloat != 0;
    layout.finalHour = std::clamp(settings.DefFinalTime, 0, 30);
    layout.startHour = std::clamp(settings.DefStartTime, 0, layout.finalHour);
    int topWeekLine = std::clamp(settings.TopWeekLine, 0, kMaxListRows);
    const int roomRows = (screen.ViewHeight - 2) / layout.rowHeight;
    // The pocket screen's rows stay as they were; a wider window shows more.
    const bool wider = screen.ClientWidth > kFreshClientWidth;
    // Half-hour steps come from DisplayStep, or in a wider window that fits two rows an hour plus
    // band and header: finalHour 24 and topWeekLine 3 need 53 rows.
    const int wholeDayInHalfHours = 2 * layout.finalHour + topWeekLine + 2;
    layout.halfHours = settings.DisplayStep != 0 || (wider && roomRows >= wholeDayInHalfHours);
    const int stepsPerHour = layout.halfHours ? 2 : 1;
    int wanted = stepsPerHour * layout.finalHour + topWeekLine + 1;
    if (wider) {
        // Rows spare beyond the ladder let the untimed band grow toward needed.untimed: spare 4
        // and 6 untimed items against a band of 3 give a band of 6.
        const int spare = roomRows - (needed.ladder + topWeekLine + 1);
        topWeekLine += std::clamp(needed.untimed - topWeekLine, 0, std::max(spare, 0));
        wanted = std::max(wanted, needed.ladder + topWeekLine + 1);
    }
    // The count stays within 2..kMaxWeekRows and never above what fits.
    layout.rows = std::clamp(std::min(roomRows, wanted), 2, kMaxWeekRows);
    // A wider window stretches the rows to fill the view height.
    if (wider) layout.rowHeight = std::max(layout.rowHeight, (screen.ViewHeight - 2) / layout.rows);
    // The untimed band always leaves at least one row below it.
    layout.topWeekLine = std::min(topWeekLine, layout.rows - 1);
    layout.cursorDay = std::clamp(cursorDay, 0, 6);
    return layout;
}

WeekLayout CurrentWeekLayout(const Program& program)
{
    const Settings& settings = program.settings;
    const int finalHour = std::clamp(settings.DefFinalTime, 0, 30);
    // Days are kept in step only in ladder mode with WeekSync on.
    const bool synced = settings.DisplayMode == 0 && settings.WeekSync != 0;
    return WeekLayoutOf(program.screen, program.kit, settings, program.grid.cursor.column,
                        RowsNeeded(program.dayLists.lists, finalHour, synced));
}

}  // namespace dz
