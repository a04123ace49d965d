#include "views/schedule/small_calendars.h"

#include "calendar/calendar_grid.h"
#include "program/program.h"
#include "views/date_has_records.h"
#include "views/schedule/schedule_layout.h"
#include "views/schedule/schedule_texts.h"
#include "views/todo/todo_box.h"
#include "views/weekday_colors.h"

namespace dz {

namespace {

void DrawPanel(Program& program, Surface& surface, const ScheduleLayout& layout, int panel)
{
    const int sw = layout.smallCharWidth;
    const int sh = layout.smallHeight;
    const MonthGrid& grid = program.grid.Grid(panel);
    const GridCell& middle = grid[MonthCellOfGrid];
    const Today today = ReadToday(program.seams.clock);
    const bool underline = program.settings.UnderLine != 0 && program.shell.SecretMode == 0;
    for (int k = 0; k < GridCellCount; ++k) {
        const GridCell& cell = grid[static_cast<std::size_t>(k)];
        if (cell.month != middle.month) continue;
        const int column = k % GridColumns;
        const int row = k / GridColumns;
        const QRect box = CalendarDayBox(layout, panel, column, row);
        if (column == 6) surface.SetTextColor(kSaturdayColor);
        if (column == 0) surface.SetTextColor(kSundayColor);
        surface.DrawTextIn(box, QString::asprintf("%2d", cell.day));
        if (column == 0 || column == 6) surface.SetTextColor(kBlack);
        if (underline && DateHasRecords(program, MakePackedDate(cell.year, cell.month, cell.day))) {
            const int y = (row + 3) * sh + 188;
            surface.DrawLine(QPoint(box.left(), y), QPoint(box.left() + 3 * sw - sw / 2, y));
        }
        if (cell.year == today.year && cell.month == today.month && cell.day == today.day)
            surface.DrawRectangle(QRect(box.left() - 1, (row + 3) * sh + 180, 3 * sw - 2, sh - 2));
    }
    for (int weekday = 0; weekday < GridColumns; ++weekday) {
        surface.DrawTextIn(QRect(116 * panel + (4 * weekday + 1) * sw + 4, 2 * sh + 178, 3 * sw, sh),
                           CalendarWeekdayHead(weekday));
    }
    surface.DrawTextIn(QRect(120 * panel + 16, sh + 178, 26 * sw, sh),
                       CalendarTitle(middle.year, middle.month, program.settings.DateFormat), HorizontalAlign::Center);
    surface.DrawRectangle(QRect(9 * layout.midHeight * panel + 5, 184, 28 * sw - sw / 2, 6 * sh + 180));
}

}  // namespace

void DrawSmallCalendars(Program& program, Surface& surface, const ScheduleLayout& layout)
{
    program.kit.SelectFont(surface, KitFont::Small);
    surface.Select(kHollowBrush);
    DrawPanel(program, surface, layout, AnchorSlot);
    const int sw = layout.smallCharWidth;
    const int sh = layout.smallHeight;
    if (program.settings.ToDoDayDisp != 0)
        DrawToDoBox(program, surface, QRect(sw / 2, 8 * sh + 180, 28 * sw - sw / 2, 8 * sh + 1));
    else
        DrawPanel(program, surface, layout, NextMonthSlot);
    program.kit.SelectBackgroundBrush(surface, false);
}

}  // namespace dz
