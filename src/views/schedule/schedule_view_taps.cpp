#include "program/command_ids.h"
#include "views/program.h"
#include "views/schedule/calendar_limits.h"
#include "views/schedule/schedule_view_handlers.h"
#include "views/schedule/schedule_view_paint.h"
#include "views/schedule_layout.h"

#include <algorithm>

namespace dz {

namespace {

constexpr int kLeftCalendar = 0;
constexpr int kRightCalendar = 1;

// Where the calendars' taps begin, in surface coordinates: at their titles.
int CalendarBandTop(const ScheduleLayout& layout) { return layout.listBand + 4; }

// The row under a tap, kept to the rows that exist and, in list mode, to
// the rows that hold items.
int TappedRow(const Program& program, const ScheduleLayout& layout, int row)
{
    int last = layout.rowCount - 1;
    if (layout.listMode) last = std::min(last, program.dayLists.lists[0].ItemCount - program.listView.ListScroll);
    return std::clamp(row, 0, std::max(last, 0));
}

// The title of the left calendar pages back a month, keeping the cursor on
// a day of that month in its first row.
void PageBack(CalendarGrid& grid)
{
    grid.ChangeGridMonth(-1);
    const GridMonth anchor = grid.GridAnchor();
    const MonthGrid& cells = grid.Grid(AnchorSlot);
    if (cells[static_cast<std::size_t>(grid.cursor.column)].month != anchor.month)
        grid.cursor.column = FirstWeekday(anchor);
}

// A tap on the calendars below the list; false when it missed them.
bool CalendarTap(ScheduleViewContext& context, const ScheduleLayout& layout, int x, int y)
{
    Program& program = context.program;
    CalendarGrid& grid = program.grid;
    const SmallCalendarLayout& calendars = layout.calendars;
    const int b = program.screen.CommandBarHeight;
    // Their taps begin at the calendar titles' line, so that the first week
    // row takes taps whatever the width of the small font.
    if (y <= b + CalendarBandTop(layout) || x < layout.smallCharWidth) return false;
    const int row = CalendarRowAt(layout, y - b);
    const GridMonth before{grid.CursorCellYear(AnchorSlot), grid.CursorCellMonth(AnchorSlot)};
    const GridCursor from = grid.cursor;
    int slot = kLeftCalendar;
    if (x < layout.CalendarSplit()) {
        if (y > b + calendars.WeeksTop()) {
            grid.cursor = {CalendarColumnAt(layout, kLeftCalendar, x), row};
        } else {
            PageBack(grid);
        }
    } else {
        if (program.settings.ToDoDayDisp != 0 || y >= b + calendars.Bottom()) return true;
        grid.cursor = {CalendarColumnAt(layout, kRightCalendar, x), row};
        slot = kRightCalendar;
    }
    if (!OnCalendarDay(grid, slot)) grid.cursor = from;
    grid.ReanchorOnCursor(slot, ShownRows::Six);
    DrawScheduleView(program, *program.backBuffer, ScheduleDraw{grid.GridAnchor() != before, false, true});
    MarkCalendarCursor(program, *program.backBuffer);
    context.shell.Invalidate();
    return true;
}

// A tap on the hour graph moves the ladder to the tapped hour, measured on
// the graph as it is drawn.
void GraphTap(ScheduleViewContext& context, const ScheduleLayout& layout, int y)
{
    Program& program = context.program;
    ListViewState& state = program.listView;
    const int top = program.screen.CommandBarHeight + layout.smallHeight * 3 / 2 + 1;
    const int half = layout.HalfHourHeight();
    if (layout.listMode || half < 1 || y <= top || y - top >= layout.GraphHeight()) return;
    const int hour = std::min(layout.startHour + (y - top) / (2 * half), layout.finalHour);
    state.FirstStep = 2 * layout.startHour;
    state.RememberedStep = state.FirstStep;
    DrawScheduleView(program, *program.backBuffer, ScheduleDraw{false, false, true});
    const PackedTime target = MakePackedTime(hour, 0);
    for (;;) {
        const VisibleRow& row = state.RowTable[static_cast<std::size_t>(state.SelectedRow)];
        if (row.time >= target) break;
        const int selected = state.SelectedRow;
        const int scroll = state.TimedScroll;
        ScheduleKey(context, vk::Down, {});
        if (state.SelectedRow == selected && state.TimedScroll == scroll) break;
    }
    context.shell.Invalidate();
}

}  // namespace

void ScheduleTap(ScheduleViewContext& context, int x, int y)
{
    Program& program = context.program;
    if (!program.backBuffer) return;
    const ScheduleLayout layout = ScheduleLayoutOf(program);
    if (x >= layout.width) return;
    const int b = program.screen.CommandBarHeight;
    if (y > b + CalendarBandTop(layout) && x < layout.smallCharWidth &&
        y <= b + layout.midHeight + layout.listBand + 8) {
        context.shell.SendCommand(cmd::JumpToDate);
        return;
    }
    if (CalendarTap(context, layout, x, y)) return;
    if (program.settings.GraphMode != 0 && x < layout.GraphRight()) {
        GraphTap(context, layout, y);
        return;
    }
    // Rows are found where they are drawn, whatever the command bar's height.
    program.listView.SelectedRow = TappedRow(program, layout, (y - b - 2) / layout.midHeight - 1);
    SelectRow(program, *program.backBuffer);
    context.shell.Invalidate();
}

void ScheduleDoubleTap(ScheduleViewContext& context, int x, int y)
{
    Program& program = context.program;
    if (!program.backBuffer) return;
    const ScheduleLayout layout = ScheduleLayoutOf(program);
    const int b = program.screen.CommandBarHeight;
    if (y <= b + layout.smallHeight + 2) return;
    if (!layout.listMode && program.settings.GraphMode != 0 && x <= layout.GraphRight()) return;
    program.listView.SelectedRow = TappedRow(program, layout, (y - b - layout.smallHeight - 2) / layout.midHeight);
    ScheduleChar(context, ch::Return);
}

}  // namespace dz
