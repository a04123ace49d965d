#include "views/three_month/three_month_calendars.h"

#include "calendar/calendar_grid.h"
#include "calendar/day_count.h"
#include "views/date_has_records.h"
#include "views/program.h"
#include "views/schedule_texts.h"
#include "views/three_month/three_month_layout.h"
#include "views/todo_box.h"
#include "views/weekday_colors.h"

#include <algorithm>

namespace dz {

namespace {

constexpr int kCursorCategory = 4;  // yellow

void SetWeekdayColor(Surface& surface, int column)
{
    // Column 0 is the Sunday column and 6 the Saturday column; the rest are black.
    surface.SetTextColor(column == 0 ? kSundayColor : column == 6 ? kSaturdayColor : kBlack);
}

void DrawDay(Program& program, Surface& surface, const ThreeMonthLayout& layout, int panel, int cell)
{
    const int cw = layout.calendarCharWidth;
    const int ch = layout.calendarTextHeight;
    const int slot = PanelSlot(panel);
    const GridCell& day = program.grid.Grid(slot)[static_cast<std::size_t>(cell)];
    const int column = cell % GridColumns;
    // Weeks begin on the panel's third line, one line per cell / GridColumns.
    const int line = kLinesPerPanel * panel + 2 + cell / GridColumns;
    SetWeekdayColor(surface, column);
    // "%2d" pads one-digit days to two characters inside a box two and a half characters wide.
    surface.DrawTextIn(QRect(layout.DayX(column), layout.TextTop(line), 5 * cw / 2, ch),
                       QString::asprintf("%2d", day.day));
    surface.SetTextColor(kBlack);
    const PackedDate date = MakePackedDate(day.year, day.month, day.day);
    // Underlining needs the setting on and secret mode off; only then are the day's records looked
    // up.
    if (program.settings.UnderLine != 0 && program.shell.SecretMode == 0 && DateHasRecords(program, date)) {
        // Just below the day, within its line.
        const int y = std::min(layout.TextTop(line) + ch, layout.LineTop(line + 1)) - 1;
        surface.DrawLine(QPoint(layout.DayX(column), y), QPoint(layout.DayX(column) + 2 * cw, y));
    }
    // Today's frame starts one pixel left of the day text and is one pixel lower than the text
    // height.
    if (date == TodayDate(program.seams.clock))
        surface.DrawRectangle(QRect(layout.DayX(column) - 1, layout.TextTop(line), 5 * cw / 2 + 1, ch - 1));
}

void DrawPanel(Program& program, Surface& surface, const ThreeMonthLayout& layout, int panel)
{
    const int cw = layout.calendarCharWidth;
    const int top = kLinesPerPanel * panel;
    const int slot = PanelSlot(panel);
    // Past the ends of the calendar there is no month to show.
    if (!program.grid.CellInCalendar(slot, MonthCellOfGrid)) return;
    const MonthGrid& grid = program.grid.Grid(slot);
    const GridCell& middle = grid[MonthCellOfGrid];
    surface.SetTextColor(kBlack);
    surface.DrawTextIn(QRect(layout.panelLeft + cw, layout.TextTop(top), 21 * cw, layout.calendarTextHeight),
                       CalendarTitle(middle.year, middle.month, program.settings.DateFormat), HorizontalAlign::Center);
    for (int column = 0; column < GridColumns; ++column) {
        SetWeekdayColor(surface, column);
        surface.DrawTextIn(QRect(layout.DayX(column), layout.TextTop(top + 1), 3 * cw, layout.calendarTextHeight),
                           CalendarWeekdayHead(column));
    }
    surface.SetTextColor(kBlack);
    for (int cell = 0; cell < GridCellCount; ++cell) {
        // Only cells of the middle month that lie within the calendar are drawn; days of the
        // months around it stay blank.
        if (grid[static_cast<std::size_t>(cell)].month == middle.month && program.grid.CellInCalendar(slot, cell))
            DrawDay(program, surface, layout, panel, cell);
    }
    // A few pixels left of the Sunday column, however wide the font.
    const int frameLeft = layout.panelLeft + std::min(cw + cw / 4 - 3, cw / 4 + 2);
    surface.DrawRectangle(QRect(frameLeft, layout.LineTop(top), 21 * cw + cw / 2, layout.LineTop(8)));
}

// Below the third calendar, as far as the view reaches.
void DrawToDoBoxBelow(Program& program, Surface& surface, const ThreeMonthLayout& layout)
{
    const int cw = layout.calendarCharWidth;
    const int top = layout.LineTop(kThreeMonthPanels * kLinesPerPanel);
    const int height = program.screen.ViewHeight - top - 1;
    // Nothing is drawn when less than a small line plus two pixels of room remains.
    if (height < layout.SmallHeight() + 2) return;
    // The box lists its items a small line each.
    program.kit.SelectFont(surface, KitFont::Small);
    DrawToDoBox(program, surface, QRect(layout.panelLeft + cw / 4, top, 21 * cw + cw / 2, height));
}

}  // namespace

void DrawThreeCalendars(Program& program, Surface& surface, const ThreeMonthLayout& layout)
{
    program.kit.SelectFont(surface, layout.calendarFont);
    surface.Select(kHollowBrush);
    for (int panel = 0; panel < kThreeMonthPanels; ++panel) DrawPanel(program, surface, layout, panel);
    if (program.settings.ToDoHalfDisp != 0) DrawToDoBoxBelow(program, surface, layout);
    program.kit.SelectBackgroundBrush(surface, false);
    // The panels were just redrawn without a mark, so inverting the old place would add a mark
    // instead of clearing it.
    program.grid.previousCursor.column = CursorNotPainted;
    PaintThreeMonthCursor(program, surface);
}

void PaintThreeMonthCursor(Program& program, Surface& surface)
{
    const ThreeMonthLayout layout = ThreeMonthLayoutOf(program.screen, program.kit, program.settings);
    CalendarGrid& grid = program.grid;
    program.kit.SelectItemColor(surface, kCursorCategory);
    const GridCursor before = grid.previousCursor;
    // A negative panel means that slot is not shown, so there is nothing to invert back.
    if (before.column != CursorNotPainted && SlotPanel(before.row / GridRows) >= 0)
        surface.InvertWithBrush(
            ThreeMonthDayBox(layout, SlotPanel(before.row / GridRows), before.row % GridRows, before.column));
    const int panel = SlotPanel(grid.cursor.row / GridRows);
    if (panel >= 0) {
        surface.InvertWithBrush(ThreeMonthDayBox(layout, panel, grid.cursor.row % GridRows, grid.cursor.column));
        // Remembered so that the next call can invert it back; a cursor outside the shown panels
        // leaves no mark to undo.
        grid.previousCursor = grid.cursor;
    } else {
        grid.previousCursor.column = CursorNotPainted;
    }
    program.kit.SelectBackgroundBrush(surface, false);
}

}  // namespace dz
