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

void DrawPanel(Program& program, Surface& surface, const SmallCalendarLayout& layout, int panel)
{
    // Past the end of the calendar there is no next month to show.
    if (!program.grid.CellInCalendar(panel, MonthCellOfGrid)) return;
    const MonthGrid& grid = program.grid.Grid(panel);
    const GridCell& middle = grid[MonthCellOfGrid];
    const Today today = ReadToday(program.seams.clock);
    const bool underline = program.settings.UnderLine != 0 && program.shell.SecretMode == 0;
    const int cw = layout.charWidth;
    for (int k = 0; k < GridCellCount; ++k) {
        const GridCell& cell = grid[static_cast<std::size_t>(k)];
        // Cells of other months than the middle cell's are skipped, as are cells outside the
        // calendar's range.
        if (cell.month != middle.month || !program.grid.CellInCalendar(panel, k)) continue;
        // Cells run row by row: k = 2 * GridColumns + 3 is column 3, row 2.
        const int column = k % GridColumns;
        const int row = k / GridColumns;
        const QRect box = layout.DayBox(panel, column, row);
        // Column 6 is Saturday and column 0 Sunday, matching the Sunday-first heads; the colour
        // goes back to black right after the number, so the next day starts from black.
        if (column == 6) surface.SetTextColor(kSaturdayColor);
        if (column == 0) surface.SetTextColor(kSundayColor);
        surface.DrawTextIn(box, QString::asprintf("%2d", cell.day));
        if (column == 0 || column == 6) surface.SetTextColor(kBlack);
        // The underline runs two and a half characters from the box's left: with cw = 8 it is 3 *
        // 8 - 4 = 20 pixels long.
        if (underline && DateHasRecords(program, MakePackedDate(cell.year, cell.month, cell.day))) {
            const int y = layout.UnderlineY(row);
            surface.DrawLine(QPoint(box.left(), y), QPoint(box.left() + 3 * cw - cw / 2, y));
        }
        // Today is read once per panel, and only the cell matching it in year, month and day gets
        // the frame.
        if (cell.year == today.year && cell.month == today.month && cell.day == today.day)
            surface.DrawRectangle(layout.TodayFrame(panel, column, row));
    }
    for (int weekday = 0; weekday < GridColumns; ++weekday)
        surface.DrawTextIn(layout.HeadBox(panel, weekday), CalendarWeekdayHead(weekday));
    surface.DrawTextIn(layout.TitleBox(panel), CalendarTitle(middle.year, middle.month, program.settings.DateFormat),
                       HorizontalAlign::Center);
    surface.DrawRectangle(layout.Frame(panel));
}

}  // namespace

void DrawSmallCalendars(Program& program, Surface& surface, const ScheduleLayout& layout)
{
    const SmallCalendarLayout& calendars = layout.calendars;
    program.kit.SelectFont(surface, calendars.font);
    surface.Select(kHollowBrush);
    DrawPanel(program, surface, calendars, AnchorSlot);
    if (program.settings.ToDoDayDisp != 0) {
        // The box lists its items a small line each.
        program.kit.SelectFont(surface, KitFont::Small);
        DrawToDoBox(program, surface, calendars.ToDoBox());
    } else {
        DrawPanel(program, surface, calendars, NextMonthSlot);
    }
    // The background brush replaces the hollow brush selected at the start, for whatever draws
    // next.
    program.kit.SelectBackgroundBrush(surface, false);
}

}  // namespace dz
