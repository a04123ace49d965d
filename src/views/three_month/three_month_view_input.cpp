/*
 * Turns keys and taps into cursor moves, list selection and commands. A key goes to MoveCursor
 * first; one it does not take goes to the shared ListKey, with this view's redraw callbacks. A tap
 * is sorted by x: left of panelLeft it hits the list, past the calendars' first character
 * CalendarSpotAt maps it to a day, a blank or the area below. Each path redraws into the back
 * buffer and then invalidates the shell.
 */
#include "views/three_month/three_month_view_input.h"

#include "program/command_ids.h"
#include "views/list_keys.h"
#include "views/program.h"
#include "views/three_month/three_month_calendars.h"
#include "views/three_month/three_month_cursor.h"
#include "views/three_month/three_month_layout.h"
#include "views/three_month/three_month_view_paint.h"

#include <algorithm>

namespace dz {

namespace {

// The draw kinds, as {full, scrollOnly, refind}: a new day that re-finds its row, a list scroll
// only, a new day keeping SelectedRow, and everything including the calendars.
constexpr ThreeMonthDraw kNewDay{false, false, true};
constexpr ThreeMonthDraw kCalendarsScrollOnly{false, true, false};
constexpr ThreeMonthDraw kNewDayKeepingRow{false, false, false};
constexpr ThreeMonthDraw kFull{true, false, true};

void Redraw(ScheduleViewContext& context, ThreeMonthDraw draw)
{
    PaintThreeMonthView(context.program, *context.program.backBuffer, draw);
}

void ShowNewDay(ScheduleViewContext& context, ThreeMonthDraw draw)
{
    Redraw(context, draw);
    // The cursor box is painted last, over what Redraw left.
    PaintThreeMonthCursor(context.program, *context.program.backBuffer);
}

// Moves the cursor as the key asks; false for a key that does not.
bool MoveCursor(ScheduleViewContext& context, int key, KeyModifiers modifiers)
{
    CalendarGrid& grid = context.program.grid;
    // -1 for Left and Up, +1 for the rest; only the cases below use it.
    const int direction = key == vk::Left || key == vk::Up ? -1 : 1;
    switch (key) {
    case vk::Left:
    case vk::Right: StepThreeMonthDay(grid, direction); break;
    case vk::Up:
    case vk::Down:
        if (modifiers.control) {
            // Paging redraws everything since the calendars change; at an end nothing is redrawn,
            // but the key still counts as taken so the list never sees it.
            if (PageThreeMonths(grid, direction)) Redraw(context, kFull);
            return true;
        }
        // Plain Up and Down are list keys; false hands them to ListKey.
        if (!modifiers.shift) return false;
        StepThreeMonthWeek(grid, direction);
        break;
    default: return false;
    }
    ShowNewDay(context, kNewDay);
    return true;
}

// What a tap at line n of the calendars' column means.
enum class CalendarSpot { Nothing, Day, BelowCalendars };

CalendarSpot CalendarSpotAt(Program& program, const ThreeMonthLayout& layout, int x, int y, GridCursor& day)
{
    const int cw = layout.calendarCharWidth;
    const int line = (y - program.screen.CommandBarHeight) / layout.calendarLine;
    if (line >= kThreeMonthPanels * kLinesPerPanel) return CalendarSpot::BelowCalendars;
    const int panel = line / kLinesPerPanel;
    const int row = line % kLinesPerPanel - 2;
    // The margin character is taken off and each column is 3 characters wide; e.g. cw 8 and x 58
    // past panelLeft give 50 / 8 = 6, then 6 / 3 = 2.
    const int column = (x - layout.panelLeft - cw) / cw / 3;
    // A negative row is the title or weekday-name line of a panel.
    if (line < 0 || row < 0 || column >= GridColumns) return CalendarSpot::Nothing;
    const int slot = PanelSlot(panel);
    // Days of the neighbouring months in a first or last week are not pickable.
    if (!ThreeMonthDayCell(program.grid, slot, row * GridColumns + column)) return CalendarSpot::Nothing;
    day = {column, slot * GridRows + row};
    return CalendarSpot::Day;
}

// Selects the list row under a tap; false when the tap missed the rows.
bool SelectTappedRow(ScheduleViewContext& context, const ThreeMonthLayout& layout, int y)
{
    Program& program = context.program;
    // The first row starts below the command bar, the header row and 2 frame pixels.
    const int top = program.screen.CommandBarHeight + layout.list.midHeight + 2;
    if (y < top) return false;
    int last = layout.list.rowCount - 1;
    // In list mode the last selectable row is also bounded by the items left after ListScroll. The
    // max with 0 keeps the clamp's range valid when that count is negative.
    if (layout.list.listMode) last = std::min(last, program.dayLists.lists[0].ItemCount - program.listView.ListScroll);
    program.listView.SelectedRow = std::clamp((y - top) / layout.list.midHeight, 0, std::max(last, 0));
    SelectThreeMonthRow(program, *program.backBuffer);
    context.shell.Invalidate();
    return true;
}

// A tap: a day picked, or a list row selected; returns what it hit.
CalendarSpot Tap(ScheduleViewContext& context, int x, int y, bool& rowSelected)
{
    Program& program = context.program;
    rowSelected = false;
    if (!program.backBuffer) return CalendarSpot::Nothing;
    const ThreeMonthLayout layout = ThreeMonthLayoutOf(program);
    if (x < layout.panelLeft) {
        rowSelected = SelectTappedRow(context, layout, y);
        return CalendarSpot::Nothing;
    }
    // The calendars' first character is a margin, not part of a day.
    if (x < layout.panelLeft + layout.calendarCharWidth) return CalendarSpot::Nothing;
    GridCursor day;
    const CalendarSpot spot = CalendarSpotAt(program, layout, x, y, day);
    if (spot == CalendarSpot::Day) {
        program.grid.cursor = day;
        // A tapped day keeps the selected row instead of re-finding it.
        ShowNewDay(context, kNewDayKeepingRow);
        context.shell.Invalidate();
    }
    return spot;
}

}  // namespace

void ThreeMonthKey(ScheduleViewContext& context, int key, KeyModifiers modifiers)
{
    Program& program = context.program;
    if (!program.backBuffer) return;
    if (!MoveCursor(context, key, modifiers)) {
        // A list scroll redraws header and rows from the present list; a selection move only moves
        // the band.
        const ListRepaint repaint{[&context] { Redraw(context, kCalendarsScrollOnly); },
                                  [&program] { SelectThreeMonthRow(program, *program.backBuffer); }};
        // A key neither handler takes returns without invalidating.
        if (!ListKey(program, ThreeMonthLayoutOf(program).list, key, repaint)) return;
    }
    context.shell.Invalidate();
}

void ThreeMonthTap(ScheduleViewContext& context, int x, int y)
{
    bool rowSelected = false;
    if (Tap(context, x, y, rowSelected) == CalendarSpot::BelowCalendars) context.shell.SendCommand(cmd::JumpToDate);
}

void ThreeMonthDoubleTap(ScheduleViewContext& context, int x, int y)
{
    bool rowSelected = false;
    // The single-tap handling runs first, so the day or row is already selected when the command
    // goes out.
    switch (Tap(context, x, y, rowSelected)) {
    case CalendarSpot::Day: context.shell.SendCommand(cmd::MonthView); break;
    case CalendarSpot::BelowCalendars: context.shell.SendCommand(cmd::JumpToDate); break;
    case CalendarSpot::Nothing:
        if (rowSelected) context.shell.SendCommand(cmd::Input);
        break;
    }
}

}  // namespace dz
