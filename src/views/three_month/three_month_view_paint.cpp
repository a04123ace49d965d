/*
 * Draws the three-month view into a surface. It clears the list area (or, on a full draw, the
 * whole surface) and draws the frame and date header, then the calendars on a full draw only.
 * Unless scrolling, it rebuilds the cursor day's list, then draws the rows and puts on the
 * selection band. SelectThreeMonthRow inverts the band at PreviousRow before inverting the new
 * one, so PreviousRow must name the row the band is on, or an out-of-range value when there is
 * none.
 */
#include "views/three_month/three_month_view_paint.h"

#include "views/day_rows.h"
#include "views/program.h"
#include "views/three_month/three_month_calendars.h"
#include "views/three_month/three_month_layout.h"
#include "views/three_month/three_month_texts.h"

#include <algorithm>

namespace dz {

namespace {

constexpr int kSelectionCategory = 4;  // yellow

void DrawFrameAndHeader(Program& program, Surface& surface, const ThreeMonthLayout& layout)
{
    const int pl = layout.panelLeft;
    const int sh = layout.SmallHeight();
    surface.Select(kHollowBrush);
    // The frame holds the header row, rowCount rows and 2 border pixels, matching RoomRows'
    // arithmetic.
    surface.DrawRectangle(QRect(0, 0, pl, (layout.list.rowCount + 1) * layout.list.midHeight + 2));
    program.kit.SelectBackgroundBrush(surface, false);
    program.kit.SelectFont(surface, KitFont::Small);
    surface.DrawLine(QPoint(0, sh), QPoint(pl, sh));
    surface.DrawTextIn(CornerBox(1, 1, pl - 2, sh),
                       ThreeMonthDateTitle(program.grid.CursorDate(), program.settings.DateFormat),
                       HorizontalAlign::Center);
    // In secret mode the header text is shown inverted.
    if (program.shell.SecretMode != 0) surface.Invert(QRect(1, 1, pl - 1, sh));
}

}  // namespace

void PaintThreeMonthView(Program& program, Surface& surface, ThreeMonthDraw draw)
{
    const ThreeMonthLayout layout = ThreeMonthLayoutOf(program.screen, program.kit, program.settings);
    ListViewState& state = program.listView;
    program.kit.PrepareDrawKit(surface);
    if (draw.full)
        surface.FillBox(QRect(0, 0, surface.Width(), surface.Height()));
    else
        surface.FillBox(CornerBox(1, 1, layout.panelLeft, program.screen.ViewHeight));
    DrawFrameAndHeader(program, surface, layout);
    if (draw.full) DrawThreeCalendars(program, surface, layout);
    if (!draw.scrollOnly) {
        RebuildDayList(program, layout.list, program.grid.CursorDate(), DayViewFilter::Any);
        // The ladder is placed again only for a rebuilt list; a scroll keeps the list and ladder
        // it has.
        PlaceLadder(state, program.dayLists.lists[0], layout.list);
    }
    DrawDayRows(program, surface, layout.list, ThreeMonthRowGeometry(layout));
    // Without refind, SelectedRow stays as it was, clamped later.
    if (draw.refind) state.SelectedRow = RefoundRow(state, layout.list);
    // The rows were just redrawn without a band, so PreviousRow is set out of range and
    // SelectThreeMonthRow skips un-inverting it.
    state.PreviousRow = layout.list.rowCount;
    SelectThreeMonthRow(program, surface);
}

void SelectThreeMonthRow(Program& program, Surface& surface)
{
    const ThreeMonthLayout layout = ThreeMonthLayoutOf(program.screen, program.kit, program.settings);
    ListViewState& state = program.listView;
    const int rows = layout.list.rowCount;
    // The selection is pulled into the present row count, e.g. after the window shrank.
    state.SelectedRow = std::clamp(state.SelectedRow, 0, rows - 1);
    program.kit.SelectItemColor(surface, kSelectionCategory);
    if (state.PreviousRow >= 0 && state.PreviousRow < rows)
        surface.InvertWithBrush(ThreeMonthRowBand(layout, state.PreviousRow));
    surface.InvertWithBrush(ThreeMonthRowBand(layout, state.SelectedRow));
    program.kit.SelectBackgroundBrush(surface, false);
    state.PreviousRow = state.SelectedRow;
    // Remembers the selected row's step, which a later refind draw returns to.
    RememberSelectedStep(state, layout.list);
}

}  // namespace dz
