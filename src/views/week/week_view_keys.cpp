/*
 * Turns keys into moves of the week's selection, scrolls and grid cursor, then redraws at the
 * least level that covers the change. WeekKey takes the layout once, tries the keys common to both
 * modes, then the ladder or list keys. Scroll changes redraw the columns, selection moves only
 * invert the cell again, and steps out of the week rebuild the lists.
 */
#include "views/program.h"
#include "views/week/week_layout.h"
#include "views/week/week_view_handlers.h"
#include "views/week/week_view_paint.h"

namespace dz {

namespace {

constexpr int kWeekPageRows = 8;
constexpr int kLastListIndex = kDayListCapacity - 1;

void Redraw(WeekViewContext& context, WeekDraw level)
{
    // These redraws keep the current WeekSelectedRow rather than finding it again from the
    // remembered step.
    DrawWeekView(context.program, context.state, *context.program.backBuffer, level, false);
}

void Select(WeekViewContext& context) { SelectWeekCell(context.program, context.state, *context.program.backBuffer); }

const DayList& CursorList(const WeekViewContext& context, const WeekLayout& layout)
{
    return context.program.dayLists.lists[static_cast<std::size_t>(layout.cursorDay)];
}

// The date of the cursor week's Sunday cell, which tells whether a step left
// the week.
PackedDate WeekStart(const CalendarGrid& grid)
{
    // The first cell of the cursor's row in the anchored grid is its Sunday.
    const GridCell& cell = grid.Grid(AnchorSlot)[static_cast<std::size_t>((grid.cursor.row % GridRows) * GridColumns)];
    return MakePackedDate(cell.year, cell.month, cell.day);
}

void StepCursor(WeekViewContext& context, CursorStep step, WeekDraw withinWeek)
{
    CalendarGrid& grid = context.program.grid;
    const PackedDate week = WeekStart(grid);
    grid.MoveGridCursor(step, ShownRows::Five);
    grid.ReanchorOnCursor(AnchorSlot, ShownRows::Five);
    // A step that leaves the week needs its day lists built again. Within the week, `withinWeek`
    // is enough.
    Redraw(context, WeekStart(grid) == week ? withinWeek : WeekDraw::Rebuild);
}

void PageUp(WeekViewContext& context, const WeekLayout& layout)
{
    int& scroll = context.state.timedScroll[static_cast<std::size_t>(layout.cursorDay)];
    if (scroll > 0) {
        // Goes eight rows back, not below 0: 12 becomes 4 and 5 becomes 0. At 0 the key moves the
        // selection to the top row instead.
        scroll = scroll <= kWeekPageRows ? 0 : scroll - kWeekPageRows;
        Redraw(context, WeekDraw::Columns);
        return;
    }
    context.state.WeekSelectedRow = 0;
    Select(context);
}

// The ladder moves on while the entry that would come last (counted from
// the top of the day's list) still starts before the last hour of the day.
void PageDown(WeekViewContext& context, const WeekLayout& layout)
{
    int& scroll = context.state.timedScroll[static_cast<std::size_t>(layout.cursorDay)];
    const DayList& list = CursorList(context, layout);
    for (int step = 0; step < kWeekPageRows; ++step) {
        // rows + scroll - topWeekLine - 2 is the index that would come last: with rows 10,
        // topWeekLine 2 and scroll 0 it is 6. The loop stops early once that index passes the list
        // or reaches an entry at or after the final hour. The columns are redrawn even when
        // nothing moved.
        const int last = layout.rows + scroll - layout.topWeekLine - 2;
        if (last > kLastListIndex || last >= list.EntryCount() ||
            list.entries[static_cast<std::size_t>(last)].time >= MakePackedTime(layout.finalHour, 0))
            break;
        ++scroll;
    }
    Redraw(context, WeekDraw::Columns);
}

void SelectionUp(WeekViewContext& context, const WeekLayout& layout)
{
    WeekViewState& state = context.state;
    const std::size_t q = static_cast<std::size_t>(layout.cursorDay);
    int& selected = state.WeekSelectedRow;
    if (layout.listMode) {
        if (selected > 0) {
            --selected;
        } else if (state.listScroll[q] > 0) {
            --state.listScroll[q];
            Redraw(context, WeekDraw::Columns);
            return;
        }
    } else if (selected == layout.topWeekLine && state.timedScroll[q] > 0) {
        --state.timedScroll[q];
        Redraw(context, WeekDraw::Columns);
        return;
    } else if (selected > 0) {
        --selected;
    } else if (state.untimedScroll[q] > 0) {
        --state.untimedScroll[q];
        Redraw(context, WeekDraw::Columns);
        return;
    }
    // When nothing could move, the same cell is selected again.
    Select(context);
}

void SelectionDown(WeekViewContext& context, const WeekLayout& layout)
{
    WeekViewState& state = context.state;
    const std::size_t q = static_cast<std::size_t>(layout.cursorDay);
    const DayList& list = CursorList(context, layout);
    int& selected = state.WeekSelectedRow;
    const bool onLastRow = selected == layout.LastRow();
    const int top = layout.topWeekLine;
    if (layout.listMode) {
        // The list scrolls while rows + listScroll is below ItemCount + 2: with rows 10 and 12
        // items, listScroll stops at 4.
        if (onLastRow && layout.rows + state.listScroll[q] < list.ItemCount + 2) {
            ++state.listScroll[q];
            Redraw(context, WeekDraw::Columns);
            return;
        }
        // The selection may go one row past the last item: with 3 items and no scroll it stops at
        // row 3.
        if (!onLastRow && selected < list.ItemCount - state.listScroll[q]) ++selected;
    } else if (top < list.UntimedCount && selected + 1 == top && state.untimedScroll[q] < list.UntimedCount - top) {
        ++state.untimedScroll[q];
        Redraw(context, WeekDraw::Columns);
        return;
    } else if (onLastRow && state.lastDrawnHour[q] < layout.finalHour) {
        ++state.timedScroll[q];
        Redraw(context, WeekDraw::Columns);
        return;
    } else if (!onLastRow) {
        ++selected;
    }
    Select(context);
}

// Keys that act the same in both modes; false for any other key.
bool CommonKey(WeekViewContext& context, const WeekLayout& layout, int key, KeyModifiers modifiers)
{
    // With a floating time column the day columns shift with the cursor day, so all of them are
    // redrawn. Otherwise a TimeColumn redraw is enough.
    const WeekDraw dayStep = layout.floating ? WeekDraw::Columns : WeekDraw::TimeColumn;
    switch (key) {
    case vk::Left: StepCursor(context, CursorStep::Left, dayStep); return true;
    case vk::Right: StepCursor(context, CursorStep::Right, dayStep); return true;
    case vk::Up:
        if (modifiers.shift)
            StepCursor(context, CursorStep::Up, WeekDraw::Rebuild);
        else
            SelectionUp(context, layout);
        return true;
    case vk::Down:
        if (modifiers.shift)
            StepCursor(context, CursorStep::Down, WeekDraw::Rebuild);
        else
            SelectionDown(context, layout);
        return true;
    case vk::Home:
        context.state.WeekSelectedRow = 0;
        Select(context);
        return true;
    default: return false;
    }
}

bool LadderKey(WeekViewContext& context, const WeekLayout& layout, int key)
{
    switch (key) {
    case vk::PageUp: PageUp(context, layout); return true;
    case vk::PageDown: PageDown(context, layout); return true;
    case vk::End:
        context.state.WeekSelectedRow = layout.LastRow();
        Select(context);
        return true;
    default: return false;
    }
}

bool ListKey(WeekViewContext& context, int key)
{
    switch (key) {
    case vk::PageUp: StepCursor(context, CursorStep::Up, WeekDraw::Rebuild); return true;
    case vk::PageDown: StepCursor(context, CursorStep::Down, WeekDraw::Rebuild); return true;
    default: return false;
    }
}

}  // namespace

void WeekKey(WeekViewContext& context, int key, KeyModifiers modifiers)
{
    if (!context.program.backBuffer) return;
    const WeekLayout layout = CurrentWeekLayout(context.program);
    const bool handled = CommonKey(context, layout, key, modifiers) ||
                         (layout.listMode ? ListKey(context, key) : LadderKey(context, layout, key));
    if (handled) context.shell.Invalidate();
}

}  // namespace dz
