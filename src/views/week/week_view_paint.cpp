/*
 * Builds the week's day lists, draws the week view into a surface and marks the selected cell. On
 * WeekDraw::Rebuild, DrawWeekView builds the lists again. With WeekSync on in ladder mode it lines
 * up the ladders, and it repaints everything except at WeekDraw::TimeColumn. It then leaves the
 * highlight to SelectWeekCell, which tracks the inverted cell in the state and keeps
 * RememberedStep matched to the selection.
 */
#include "views/week/week_view_paint.h"

#include "calendar/day_count.h"
#include "views/program.h"
#include "views/remembered_step.h"
#include "views/week/week_columns.h"
#include "views/week/week_texts.h"

#include <algorithm>

namespace dz {

namespace {

// The first timed entry of a day at or after the step.
int TimedEntryFrom(const DayList& list, int step, bool halfHours)
{
    // Returns an index among the timed entries, not into `entries`. It is TimedCount when every
    // entry is earlier.
    for (int i = 0; i < list.TimedCount; ++i) {
        if (StepIndex(list.entries[static_cast<std::size_t>(list.UntimedCount + i)].time, halfHours) >= step) return i;
    }
    return list.TimedCount;
}

void BuildWeek(Program& program, WeekViewState& state, const WeekLayout& layout)
{
    const CalendarGrid& grid = program.grid;
    // This is the index of the Sunday cell of the cursor's row.
    const int firstCell = (grid.cursor.row % GridRows) * GridColumns;
    for (int day = 0; day < kWeekDays; ++day) {
        const std::size_t d = static_cast<std::size_t>(day);
        DayList& list = program.dayLists.lists[d];
        const GridCell& cell = grid.Grid(AnchorSlot)[static_cast<std::size_t>(firstCell + day)];
        // Cells outside the calendar get date 0 and keep an empty list. Their headers are skipped.
        state.dates[d] =
            grid.CellInCalendar(AnchorSlot, firstCell + day) ? MakePackedDate(cell.year, cell.month, cell.day) : 0;
        list = DayList{};
        if (state.dates[d] != 0) {
            DayListRequest request;
            request.date = state.dates[d];
            request.filter = DayViewFilter::Week;
            request.secretMode = program.shell.SecretMode != 0;
            request.busySerial = program.runner.BusySerial();
            request.steps = {layout.halfHours, layout.finalHour};
            BuildDayList({program.store, program.item, program.seams.codePage}, request, list, program.dayLists.load);
        }
        // Each day starts at its first timed entry at or after the stored FirstStep, and its other
        // scrolls reset.
        state.timedScroll[d] = TimedEntryFrom(list, program.listView.FirstStep, layout.halfHours);
        state.untimedScroll[d] = 0;
        state.listScroll[d] = 0;
    }
}

// Every day's ladder follows the cursor day's, so all show the same hours.
void SynchroniseLadders(Program& program, WeekViewState& state, const WeekLayout& layout)
{
    const std::size_t q = static_cast<std::size_t>(layout.cursorDay);
    const DayList& cursorList = program.dayLists.lists[q];
    // When the cursor day has scrolled past its timed entries, the other days keep their scrolls.
    if (state.timedScroll[q] >= cursorList.TimedCount) return;
    const PackedTime time =
        cursorList.entries[static_cast<std::size_t>(cursorList.UntimedCount + state.timedScroll[q])].time;
    // The step is stored in program.listView, so the next rebuild also starts every day from it.
    program.listView.FirstStep = StepIndex(time, layout.halfHours);
    for (std::size_t d = 0; d < kWeekDays; ++d) {
        if (d != q)
            state.timedScroll[d] =
                TimedEntryFrom(program.dayLists.lists[d], program.listView.FirstStep, layout.halfHours);
    }
}

void DrawMonthCorner(Program& program, Surface& surface, const WeekLayout& layout)
{
    const QRect corner(0, 0, layout.columnWidth, layout.smallHeight + 1);
    surface.FillBox(corner);
    const CalendarGrid& grid = program.grid;
    surface.DrawTextIn(
        CornerBox(0, 0, layout.columnWidth - 1, layout.smallHeight),
        WeekMonthTitle(grid.CursorCellYear(AnchorSlot), grid.CursorCellMonth(AnchorSlot), program.settings.DateFormat),
        HorizontalAlign::Center);
    if (program.shell.SecretMode != 0) surface.Invert(corner);
}

void DrawGrid(Surface& surface, const WeekLayout& layout)
{
    const int cw = layout.columnWidth;
    const int bottom = layout.rows * layout.rowHeight + 1;
    surface.DrawLine(QPoint(0, layout.rowHeight), QPoint(kWeekScreenColumns * cw - 1, layout.rowHeight));
    surface.DrawLine(QPoint(0, bottom), QPoint(kWeekScreenColumns * cw, bottom));
    for (int i = 0; i < kWeekScreenColumns; ++i) {
        // In floating mode the line between the time column, at the cursor day's place, and the
        // cursor day is left out, so their two-column header reads as one.
        if (layout.floating && i == layout.cursorDay) continue;
        surface.DrawLine(QPoint((i + 1) * cw, 0), QPoint((i + 1) * cw, bottom));
    }
}

void DrawHeaders(Program& program, const WeekViewState& state, Surface& surface, const WeekLayout& layout)
{
    const PackedDate todayDate = TodayDate(program.seams.clock);
    const int cw = layout.columnWidth;
    for (int day = 0; day < kWeekDays; ++day) {
        const PackedDate date = state.dates[static_cast<std::size_t>(day)];
        // Days with date 0 lie outside the calendar and keep a blank head.
        if (date == 0) continue;
        const bool isToday = date == todayDate;
        if (layout.floating && day == layout.cursorDay) {
            // Over the time column and the day's own: the whole date, without
            // its weekday, then without today's marks, where the two columns
            // are too narrow for them.
            const int x = layout.TimeColumnX();
            const QRect box = CornerBox(x, 0, x + 2 * cw - 1, layout.smallHeight);
            const int dateFormat = program.settings.DateFormat;
            QString header = WeekCursorDayHeader(date, isToday, dateFormat);
            if (surface.TextWidth(header) > box.width()) header = WeekCursorDayHeader(date, isToday, dateFormat, false);
            if (surface.TextWidth(header) > box.width())
                header = WeekCursorDayHeader(date, false, dateFormat, false).trimmed();
            surface.DrawTextIn(box, surface.Fitted(header, box.width()), HorizontalAlign::Center);
            // In secret mode the floating head is inverted, as the month corner is when the time
            // column is fixed.
            if (program.shell.SecretMode != 0) surface.Invert(QRect(x, 0, 2 * cw, layout.smallHeight + 1));
        } else {
            const int x = layout.ScreenColumn(day) * cw + 1;
            surface.DrawTextIn(CornerBox(x, 0, x + cw - 1, layout.smallHeight),
                               WeekDayHeader(date, isToday, program.settings.DateFormat), HorizontalAlign::Center);
        }
    }
}

int RefoundRow(const Program& program, WeekViewState& state, const WeekLayout& layout)
{
    const int remembered = program.listView.RememberedStep;
    // A remembered untimed step selects the top row.
    if (remembered == kUntimedStep) return 0;
    const int q = layout.cursorDay;
    if (layout.listMode) {
        // In list mode this takes the first empty row, or the first timed row at or after the
        // remembered step, else the last row. The result never passes ItemCount, one past the last
        // item.
        int found = layout.rows == 2 ? 0 : layout.LastRow();
        for (int row = 0; row < layout.LastRow(); ++row) {
            const VisibleRow& shown = state.Row(q, row);
            if (shown.serial == 0 || (shown.timed && StepIndex(shown.time, layout.halfHours) >= remembered)) {
                found = row;
                break;
            }
        }
        return std::min(found, program.dayLists.lists[static_cast<std::size_t>(q)].ItemCount);
    }
    // In ladder mode only the rows from topWeekLine are searched, by the time each row shows. When
    // none reaches the step, the last row is taken.
    for (int row = layout.topWeekLine; row < layout.LastRow(); ++row) {
        if (StepIndex(state.Row(q, row).time, layout.halfHours) >= remembered) return row;
    }
    return layout.LastRow();
}

void InvertWeekCell(Surface& surface, const WeekLayout& layout, int day, int row)
{
    surface.InvertWithBrush(layout.Cell(day + 1, row));
}

}  // namespace

void DrawWeekView(Program& program, WeekViewState& state, Surface& surface, WeekDraw level, bool refind)
{
    DrawKit& kit = program.kit;
    kit.PrepareDrawKit(surface);
    // The small font is selected before any layout is worked out, because its metrics size the
    // rows.
    kit.SelectFont(surface, KitFont::Small);
    // BuildWeek gets a layout worked out from the old lists. The layout is worked out again after
    // it.
    if (level == WeekDraw::Rebuild) BuildWeek(program, state, CurrentWeekLayout(program));
    // The rows that the new week's ladders need.
    const WeekLayout layout = CurrentWeekLayout(program);
    WeekPainter painter{surface, kit, layout, program.dayLists.lists, state};
    const bool sync = !layout.listMode && program.settings.WeekSync != 0;
    // A TimeColumn redraw neither resynchronises nor places the shared ladder. SyncLadders then
    // reuses sharedLadderStart, so the columns already drawn match the time column.
    if (sync && level != WeekDraw::TimeColumn) SynchroniseLadders(program, state, layout);
    SyncedLadder synced;
    if (sync) {
        synced = SyncLadders(program.dayLists.lists, layout, state, level != WeekDraw::TimeColumn);
        painter.synced = &synced;
    }
    if (level != WeekDraw::TimeColumn) {
        surface.FillBox(QRect(0, 0, layout.clientWidth, layout.viewHeight));
        // The surface was just cleared, so no cell is inverted any more, and SelectWeekCell must
        // not invert the old one again.
        state.invertedDay = kNoWeekCell;
        if (!layout.floating) DrawMonthCorner(program, surface, layout);
        DrawGrid(surface, layout);
        DrawHeaders(program, state, surface, layout);
        for (int day = 0; day < kWeekDays; ++day) DrawWeekDay(painter, day);
    }
    DrawTimeColumn(painter);
    // Only a paint with refind looks for the row from the remembered step. Key redraws keep the
    // selected row.
    if (refind) state.WeekSelectedRow = RefoundRow(program, state, layout);
    SelectWeekCell(program, state, surface);
}

void SelectWeekCell(Program& program, WeekViewState& state, Surface& surface)
{
    const WeekLayout layout = CurrentWeekLayout(program);
    // A layout change can leave the row past the last one, so it is clamped first.
    state.WeekSelectedRow = std::clamp(state.WeekSelectedRow, 0, layout.LastRow());
    // Inverting the previously marked cell again takes its mark off before the new cell is marked.
    if (state.invertedDay != kNoWeekCell) InvertWeekCell(surface, layout, state.invertedDay, state.invertedRow);
    InvertWeekCell(surface, layout, layout.cursorDay, state.WeekSelectedRow);
    state.invertedDay = layout.cursorDay;
    state.invertedRow = state.WeekSelectedRow;
    // The remembered step follows every selection, so a later refind comes back to the same place.
    program.listView.RememberedStep =
        RememberedStepOf(state.Row(layout.cursorDay, state.WeekSelectedRow), layout.listMode, layout.halfHours);
}

}  // namespace dz
