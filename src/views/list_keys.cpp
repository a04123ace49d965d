/*
 * Handles navigation keys for the day ladder and the day list. Each key moves either the selection
 * or the scroll in program.listView, then asks for a selection repaint or a scroll repaint. Paging
 * applies only to the ladder: in list mode PageUp and PageDown are consumed without effect, and
 * End is passed on. Moving past the top or bottom row scrolls instead of moving the selection.
 */
#include "views/list_keys.h"

#include "program/view.h"
#include "views/program.h"
#include "views/schedule_layout.h"

namespace dz {

namespace {

constexpr int kListPageRows = 8;

void PageUp(Program& program, const ListRepaint& repaint)
{
    ListViewState& state = program.listView;
    if (state.TimedScroll > 0) {
        // The scroll is clamped at 0: PageUp from 5 gives 0, and from 12 gives 4.
        state.TimedScroll = state.TimedScroll <= kListPageRows ? 0 : state.TimedScroll - kListPageRows;
        repaint.scrollOnly();
        return;
    }
    // When already at the top, PageUp selects the first row instead.
    state.SelectedRow = 0;
    repaint.select();
}

// The ladder moves on while the row that would come last still starts
// before the last hour of the day.
void PageDown(Program& program, const ScheduleLayout& layout, const ListRepaint& repaint)
{
    ListViewState& state = program.listView;
    const DayList& list = program.dayLists.lists[0];
    // Steps one row at a time so that paging stops exactly where the next bottom row would start
    // at or after the final hour, or would run past the list.
    for (int step = 0; step < kListPageRows; ++step) {
        // last is the entry index the bottom row would reach. For example, TimedScroll 2 with 10
        // rows gives 11.
        const int last = state.TimedScroll + layout.rowCount - 1;
        if (last >= kDayListCapacity || last >= list.EntryCount() ||
            list.entries[static_cast<std::size_t>(last)].time >= MakePackedTime(layout.finalHour, 0))
            break;
        ++state.TimedScroll;
    }
    repaint.scrollOnly();
}

void SelectionUp(Program& program, const ScheduleLayout& layout, const ListRepaint& repaint)
{
    ListViewState& state = program.listView;
    // In list mode, moving up from row 0 scrolls the list back by one row.
    if (layout.listMode) {
        if (state.SelectedRow > 0) {
            --state.SelectedRow;
        } else if (state.ListScroll > 0) {
            --state.ListScroll;
            repaint.scrollOnly();
            return;
        }
    } else if (state.SelectedRow == state.UntimedRows && state.TimedScroll > 0) {
        --state.TimedScroll;
        repaint.scrollOnly();
        return;
    } else if (state.SelectedRow > 0) {
        --state.SelectedRow;
    } else if (state.UntimedScroll > 0) {
        --state.UntimedScroll;
        repaint.scrollOnly();
        return;
    }
    repaint.select();
}

void SelectionDown(Program& program, const ScheduleLayout& layout, const ListRepaint& repaint)
{
    ListViewState& state = program.listView;
    const DayList& list = program.dayLists.lists[0];
    const int topDayLine = program.settings.TopDayLine;
    const bool onLastRow = state.SelectedRow == layout.rowCount - 1;
    if (layout.listMode) {
        // Scrolls while rows plus scroll stay below ItemCount + 1. With 10 rows and 12 items, the
        // scroll can reach 3.
        if (onLastRow && layout.rowCount + state.ListScroll < list.ItemCount + 1) {
            ++state.ListScroll;
            repaint.scrollOnly();
            return;
        }
        // The selection stops at row ItemCount - ListScroll, the row after the last item.
        if (!onLastRow && state.SelectedRow < list.ItemCount - state.ListScroll) ++state.SelectedRow;
    } else if (topDayLine < list.UntimedCount && state.SelectedRow + 1 == topDayLine &&
               state.UntimedScroll < list.UntimedCount - topDayLine) {
        // When there are more untimed entries than TopDayLine shows, moving down from the last
        // untimed row scrolls them until the rest have been shown.
        ++state.UntimedScroll;
        repaint.scrollOnly();
        return;
    } else if (onLastRow && state.LastDrawnHour < layout.finalHour) {
        // From the bottom row, the ladder scrolls while the last drawn hour is before finalHour.
        ++state.TimedScroll;
        repaint.scrollOnly();
        return;
    } else if (!onLastRow) {
        ++state.SelectedRow;
    }
    repaint.select();
}

}  // namespace

bool ListKey(Program& program, const ScheduleLayout& layout, int key, const ListRepaint& repaint)
{
    switch (key) {
    // The paging keys are consumed in list mode even though they do nothing there.
    case vk::PageUp:
        if (!layout.listMode) PageUp(program, repaint);
        return true;
    case vk::PageDown:
        if (!layout.listMode) PageDown(program, layout, repaint);
        return true;
    case vk::End:
        // In list mode, End is left to the caller.
        if (layout.listMode) return false;
        program.listView.SelectedRow = layout.rowCount - 1;
        repaint.select();
        return true;
    case vk::Home:
        program.listView.SelectedRow = 0;
        repaint.select();
        return true;
    case vk::Up: SelectionUp(program, layout, repaint); return true;
    case vk::Down: SelectionDown(program, layout, repaint); return true;
    default: return false;
    }
}

}  // namespace dz
