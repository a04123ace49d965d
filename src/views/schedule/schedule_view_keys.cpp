#include "program/program.h"
#include "views/schedule/calendar_limits.h"
#include "views/schedule/schedule_layout.h"
#include "views/schedule/schedule_view_handlers.h"
#include "views/schedule/schedule_view_paint.h"

namespace dz {

namespace {

constexpr ScheduleDraw kScrollOnly{false, true, false};
constexpr int kPageRows = 8;

ScheduleLayout LayoutOf(const Program& program)
{
    return ScheduleLayoutOf(program.screen, program.kit, program.settings);
}

void Redraw(ScheduleViewContext& context, ScheduleDraw draw)
{
    DrawScheduleView(context.program, *context.program.backBuffer, draw);
}

void Select(ScheduleViewContext& context)
{
    SelectRow(context.program, *context.program.backBuffer);
}

void PageUp(ScheduleViewContext& context)
{
    ListViewState& state = context.program.listView;
    if (state.TimedScroll > 0) {
        state.TimedScroll = state.TimedScroll <= kPageRows ? 0 : state.TimedScroll - kPageRows;
        Redraw(context, kScrollOnly);
        return;
    }
    state.SelectedRow = 0;
    Select(context);
}

// The ladder moves on while the row that would come last still starts
// before the last hour of the day.
void PageDown(ScheduleViewContext& context, const ScheduleLayout& layout)
{
    ListViewState& state = context.program.listView;
    const DayList& list = context.program.dayLists.lists[0];
    for (int step = 0; step < kPageRows; ++step) {
        const int last = state.TimedScroll + layout.rowCount - 1;
        if (last >= kDayListCapacity || last >= list.EntryCount() ||
            list.entries[static_cast<std::size_t>(last)].time >= MakePackedTime(layout.finalHour, 0))
            break;
        ++state.TimedScroll;
    }
    Redraw(context, kScrollOnly);
}

void SelectionUp(ScheduleViewContext& context, const ScheduleLayout& layout)
{
    ListViewState& state = context.program.listView;
    if (layout.listMode) {
        if (state.SelectedRow > 0) {
            --state.SelectedRow;
        } else if (state.ListScroll > 0) {
            --state.ListScroll;
            Redraw(context, kScrollOnly);
            return;
        }
    } else if (state.SelectedRow == state.UntimedRows && state.TimedScroll > 0) {
        --state.TimedScroll;
        Redraw(context, kScrollOnly);
        return;
    } else if (state.SelectedRow > 0) {
        --state.SelectedRow;
    } else if (state.UntimedScroll > 0) {
        --state.UntimedScroll;
        Redraw(context, kScrollOnly);
        return;
    }
    Select(context);
}

void SelectionDown(ScheduleViewContext& context, const ScheduleLayout& layout)
{
    Program& program = context.program;
    ListViewState& state = program.listView;
    const DayList& list = program.dayLists.lists[0];
    const int topDayLine = program.settings.TopDayLine;
    const bool onLastRow = state.SelectedRow == layout.rowCount - 1;
    if (layout.listMode) {
        if (onLastRow && layout.rowCount + state.ListScroll < list.ItemCount + 1) {
            ++state.ListScroll;
            Redraw(context, kScrollOnly);
            return;
        }
        if (!onLastRow && state.SelectedRow < list.ItemCount - state.ListScroll) ++state.SelectedRow;
    } else if (topDayLine < list.UntimedCount && state.SelectedRow + 1 == topDayLine &&
               state.UntimedScroll < list.UntimedCount - topDayLine) {
        ++state.UntimedScroll;
        Redraw(context, kScrollOnly);
        return;
    } else if (onLastRow && state.LastDrawnHour < layout.finalHour) {
        ++state.TimedScroll;
        Redraw(context, kScrollOnly);
        return;
    } else if (!onLastRow) {
        ++state.SelectedRow;
    }
    Select(context);
}

// Ctrl+Up and Down: the neighbouring month, with the cursor moved up or
// down until it rests on a day of that month.
void PageMonth(CalendarGrid& grid, int direction)
{
    const GridMonth before = grid.GridAnchor();
    grid.ChangeGridMonth(direction);
    if (grid.GridAnchor() == before) return;
    const int anchor = grid.GridAnchor().year * 12 + grid.GridAnchor().month;
    const auto cursorMonth = [&grid] {
        return grid.CursorCellYear(AnchorSlot) * 12 + grid.CursorCellMonth(AnchorSlot);
    };
    while (grid.cursor.row > 0 && cursorMonth() > anchor) --grid.cursor.row;
    while (grid.cursor.row < GridRows - 1 && cursorMonth() < anchor) ++grid.cursor.row;
}

// Moves the grid cursor as the key asks; false for any other key.
bool MoveDay(CalendarGrid& grid, int key, KeyModifiers modifiers)
{
    switch (key) {
    case vk::Left: grid.MoveGridCursor(CursorStep::Left, ShownRows::Six); return true;
    case vk::Right: grid.MoveGridCursor(CursorStep::Right, ShownRows::Six); return true;
    case vk::Up:
    case vk::Down:
        if (modifiers.control) {
            PageMonth(grid, key == vk::Up ? -1 : 1);
            return true;
        }
        if (modifiers.shift) {
            grid.MoveGridCursor(key == vk::Up ? CursorStep::Up : CursorStep::Down, ShownRows::Six);
            return true;
        }
        return false;
    default: return false;
    }
}

}  // namespace

void ScheduleKey(ScheduleViewContext& context, int key, KeyModifiers modifiers)
{
    Program& program = context.program;
    if (!program.backBuffer) return;
    const ScheduleLayout layout = LayoutOf(program);
    const GridMonth before{program.grid.CursorCellYear(AnchorSlot), program.grid.CursorCellMonth(AnchorSlot)};
    const GridCursor from = program.grid.cursor;
    if (MoveDay(program.grid, key, modifiers)) {
        if (!OnCalendarDay(program.grid)) program.grid.cursor = from;
        program.grid.ReanchorOnCursor(AnchorSlot, ShownRows::Six);
        Redraw(context, ScheduleDraw{program.grid.GridAnchor() != before, false, true});
        MarkCalendarCursor(program, *program.backBuffer);
        context.shell.Invalidate();
        return;
    }
    switch (key) {
    case vk::PageUp:
        if (!layout.listMode) PageUp(context);
        break;
    case vk::PageDown:
        if (!layout.listMode) PageDown(context, layout);
        break;
    case vk::End:
        if (layout.listMode) return;
        program.listView.SelectedRow = layout.rowCount - 1;
        Select(context);
        break;
    case vk::Home:
        program.listView.SelectedRow = 0;
        Select(context);
        break;
    case vk::Up: SelectionUp(context, layout); break;
    case vk::Down: SelectionDown(context, layout); break;
    default: return;
    }
    context.shell.Invalidate();
}

}  // namespace dz
