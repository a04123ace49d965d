#include "views/schedule/small_calendars.h"

#include "calendar/calendar_grid.h"
#include "views/date_has_records.h"
#include "views/program.h"
#include "views/schedule_layout.h"
#include "views/schedule_texts.h"
#include "views/todo_box.h"
#include "views/weekday_colors.h"

namespace dz {

namespace {

void DrawPanel(Program& program, Surface& surface, const ScheduleLayout& layout, int panel)
{
    const int sw = layout.smallCharWidth;
    const int sh = layout.smallHeight;
    // Past the end of the calendar there is no next month to show.
    if (!program.grid.CellInCalendar(panel, MonthCellOfGrid)) return;
    const MonthGrid& grid = program.grid.Grid(panel);
    const GridCell& middle = grid[MonthCellOfGrid];
    const Today today = ReadToday(program.seams.clock);
    const bool underline = program.settings.UnderLine != 0 && program.shell.SecretMode == 0;
    for (int k = 0; k < GridCellCount; ++k) {
        const GridCell& cell = grid[static_cast<std::size_t>(k)];
        if (cell.month != middle.month || !program.grid.CellInCalendar(panel, k)) continue;
        const int column = k % GridColumns;
        const int row = k / GridColumns;
        const QRect box = CalendarDayBox(layout, panel, column, row);
        if (column == 6) surface.SetTextColor(kSaturdayColor);
        if (column == 0) surface.SetTextColor(kSundayColor);
        surface.DrawTextIn(box, QString::asprintf("%2d", cell.day));
        if (column == 0 || column == 6) surface.SetTextColor(kBlack);
        if (underline && DateHasRecords(program, MakePackedDate(cell.year, cell.month, cell.day))) {
            const int y = (row + 3) * sh + layout.listBand + 14;
            surface.DrawLine(QPoint(box.left(), y), QPoint(box.left() + 3 * sw - sw / 2, y));
        }
        if (cell.year == today.year && cell.month == today.month && cell.day == today.day)
            surface.DrawRectangle(QRect(box.left() - 1, (row + 3) * sh + layout.listBand + 6, 3 * sw - 2, sh - 2));
    }
    for (int weekday = 0; weekday < GridColumns; ++weekday) {
        const QRect head = CalendarDayBox(layout, panel, weekday, 0);
        surface.DrawTextIn(QRect(head.left(), 2 * sh + layout.listBand + 4, head.width(), sh),
                           CalendarWeekdayHead(weekday));
    }
    const int left = layout.CalendarLeft(panel);
    const int pitch = layout.CalendarPitch();
    surface.DrawTextIn(QRect(left + 4 * panel + 16, sh + layout.listBand + 4, 26 * pitch / 4, sh),
                       CalendarTitle(middle.year, middle.month, program.settings.DateFormat), HorizontalAlign::Center);
    surface.DrawRectangle(QRect(left + panel + 5, layout.listBand + 10, GridColumns * pitch - sw / 2,
                                layout.viewHeight - layout.listBand + 1));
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
        DrawToDoBox(program, surface, QRect(sw / 2, 8 * sh + layout.listBand + 6, 28 * sw - sw / 2, 8 * sh + 1));
    else
        DrawPanel(program, surface, layout, NextMonthSlot);
    program.kit.SelectBackgroundBrush(surface, false);
}

}  // namespace dz
