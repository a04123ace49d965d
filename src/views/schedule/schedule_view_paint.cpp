/*
 * Paints the schedule view and keeps its row and calendar selections as inversions.
 * DrawScheduleView clears as much as the ScheduleDraw asks, draws the header, in full also the
 * small calendars, rebuilds the day list and hour graph unless only scrolling, then draws rows and
 * selects one. Each mark remembers what it inverted last, in the list-view state, and inverts it
 * again to clear it.
 */
#include "views/schedule/schedule_view_paint.h"

#include "views/day_rows.h"
#include "views/program.h"
#include "views/remembered_step.h"
#include "views/schedule/hour_graph.h"
#include "views/schedule/small_calendars.h"
#include "views/schedule_layout.h"
#include "views/schedule_rows.h"
#include "views/schedule_texts.h"

#include <algorithm>

namespace dz {

namespace {

// The list and the header above it, below which the calendars lie.
int ListBoxHeight(const ScheduleLayout& layout) { return layout.listBand + 5; }

void Clear(Surface& surface, const ScheduleLayout& layout, ScheduleDraw draw)
{
    const int sw = layout.smallCharWidth;
    if (draw.full) {
        surface.FillBox(QRect(0, 0, layout.clientWidth, layout.viewHeight));
    } else if (draw.scrollOnly) {
        surface.FillBox(QRect(0, 0, layout.width, layout.smallHeight + 2));
        surface.FillBox(QRect(3 * sw + layout.width / 32 + 4, layout.smallHeight + 2,
                              layout.width - 3 * sw - layout.width / 32 - 1,
                              ListBoxHeight(layout) - layout.smallHeight));
    } else {
        // Otherwise only inside the frame, down to the list's bottom, so the small calendars below
        // stay.
        surface.FillBox(QRect(1, 1, layout.width - 1, ListBoxHeight(layout)));
    }
}

void DrawFrameAndHeader(Program& program, Surface& surface, const ScheduleLayout& layout, PackedDate date)
{
    const int w = layout.width;
    surface.Select(kHollowBrush);
    surface.DrawRectangle(QRect(0, 0, w + 3, layout.smallHeight + layout.rowCount * layout.midHeight + 7));
    program.kit.SelectBackgroundBrush(surface, false);
    surface.DrawLine(QPoint(0, layout.midHeight - 2), QPoint(w, layout.midHeight - 2));
    program.kit.SelectFont(surface, KitFont::Small);
    surface.DrawTextIn(CornerBox(1, 0, w - 2, layout.midHeight), ScheduleDateTitle(date, program.settings.DateFormat),
                       HorizontalAlign::Center);
    surface.DrawTextIn(CornerBox(w - 9 * layout.smallCharWidth - 2, 0, w - 2, layout.midHeight), DayOfYearText(date),
                       HorizontalAlign::Right);
    // In secret mode the title band is shown inverted.
    if (program.shell.SecretMode != 0) surface.Invert(QRect(1, 1, w - 1, layout.smallHeight + 1));
}

void InvertRow(Surface& surface, const ScheduleLayout& layout, int row)
{
    surface.InvertWithBrush(RowBand(layout, row));
}

}  // namespace

void DrawScheduleView(Program& program, Surface& surface, ScheduleDraw draw)
{
    const ScheduleLayout layout = ScheduleLayoutOf(program.screen, program.kit, program.settings);
    ListViewState& state = program.listView;
    const DayList& list = program.dayLists.lists[0];
    program.kit.PrepareDrawKit(surface);
    Clear(surface, layout, draw);
    const PackedDate date = program.grid.CursorDate();
    DrawFrameAndHeader(program, surface, layout, date);
    if (draw.full) {
        DrawSmallCalendars(program, surface, layout);
        // The calendars were just drawn unmarked, so there is no old mark to invert back;
        // resetting first keeps MarkCalendarCursor from inverting a stale box.
        state.CalendarCursorColumn = kNoCalendarCursor;
        MarkCalendarCursor(program, surface);
    }
    if (!draw.scrollOnly) {
        RebuildDayList(program, layout, date, DayViewFilter::Day);
        if (program.settings.GraphMode != 0) {
            DrawHourGraph(surface, program.kit, layout, program.dayLists.load, program.settings.BackColor != 0);
            state.HalfHourHeight = layout.HalfHourHeight();
            state.GraphHeight = layout.GraphHeight();
        }
        PlaceLadder(state, list, layout);
    }
    state.GraphRight = layout.GraphRight();
    DrawDayRows(program, surface, layout, ScheduleRowGeometry(layout));
    if (draw.refind) state.SelectedRow = RefoundRow(state, layout);
    // The rows were just redrawn unselected, so PreviousRow is set out of range to rowCount and
    // SelectRow inverts no old row.
    state.PreviousRow = layout.rowCount;
    SelectRow(program, surface);
}

void SelectRow(Program& program, Surface& surface)
{
    const ScheduleLayout layout = ScheduleLayoutOf(program.screen, program.kit, program.settings);
    ListViewState& state = program.listView;
    // The clamp keeps the band on a drawn row: with 10 rows a SelectedRow of 12 becomes 9.
    state.SelectedRow = std::clamp(state.SelectedRow, 0, layout.rowCount - 1);
    // Inverting the old row again restores it; the new one is inverted after, so selecting the
    // same row twice leaves it marked.
    if (state.PreviousRow >= 0 && state.PreviousRow < layout.rowCount) InvertRow(surface, layout, state.PreviousRow);
    InvertRow(surface, layout, state.SelectedRow);
    state.PreviousRow = state.SelectedRow;
    RememberSelectedStep(state, layout);
}

void MarkCalendarCursor(Program& program, Surface& surface)
{
    const ScheduleLayout layout = ScheduleLayoutOf(program.screen, program.kit, program.settings);
    ListViewState& state = program.listView;
    // kNoCalendarCursor means nothing is inverted yet.
    if (state.CalendarCursorColumn != kNoCalendarCursor)
        surface.Invert(CalendarCursorBox(layout, state.CalendarCursorColumn, state.CalendarCursorRow));
    const GridCursor cursor = program.grid.cursor;
    state.CalendarCursorColumn = cursor.column;
    // The cursor's row counts across grid slots; modulo GridRows it is the row within a single
    // grid.
    state.CalendarCursorRow = cursor.row % GridRows;
    surface.Invert(CalendarCursorBox(layout, state.CalendarCursorColumn, state.CalendarCursorRow));
}

}  // namespace dz
