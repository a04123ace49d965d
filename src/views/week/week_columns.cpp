/*
 * Draws the week view's day columns and its time column through a WeekPainter, recording in
 * WeekViewState which entry each row shows. In list mode a day is a run of its items from
 * listScroll on. In ladder mode it is untimed items above topWeekLine followed by timed rows,
 * taken from the day's own list or, when synced is set, from the shared ladder. The list-mode time
 * column reads the cursor day's recorded rows, so that day must be drawn first; the ladder's time
 * column walks the rows again instead.
 */
#include "views/week/week_columns.h"

#include "views/draw_kit.h"
#include "views/overlap_bars.h"
#include "views/schedule_texts.h"
#include "views/time_marks.h"
#include "views/week/week_timed_rows.h"

#include <algorithm>

namespace dz {

namespace {

// Right of an icon the text moves this far on the pocket screen; the
// distance grows with the icon.
constexpr int kCellIconIndent = 14;

QString EntryText(const DayEntry& entry)
{
    return QString::fromUtf16(entry.Text().data(), static_cast<qsizetype>(entry.Text().size()));
}

// The item's colour fills the cell, its icon at the left edge (in the
// ladder one pixel higher), then its text.
void DrawItemCell(WeekPainter& painter, int column, int row, const DayEntry& entry, const QString& text)
{
    Surface& surface = painter.surface;
    const QRect cell = painter.layout.Cell(column, row);
    // The cell is filled in the item's colour before the icon and text go on top.
    painter.kit.SelectItemColor(surface, entry.color);
    surface.FillBox(cell);
    int textLeft = cell.left();
    // Only icon numbers 0..kIconCount-1 are drawn; any other leaves the text at the cell's left
    // edge.
    if (entry.icon >= 0 && entry.icon < kIconCount) {
        painter.kit.DrawIcon(surface, entry.icon, cell.left(), painter.layout.listMode ? cell.top() : cell.top() - 1);
        textLeft += painter.kit.IconSpan(kCellIconIndent);
    }
    surface.DrawTextIn(CornerBox(textLeft, cell.top(), cell.right() + 1, cell.bottom() + 1), text);
    // Brush and background are white again afterwards, for whatever is drawn next.
    surface.Select(kWhiteBrush);
    surface.SetBackgroundColor(kWhite);
}

void ResetRows(WeekPainter& painter, int day)
{
    // Each row of the day is first cleared to an empty untimed row at startHour, so rows left
    // undrawn read as empty.
    painter.state.WeekRowTable[static_cast<std::size_t>(day)].fill({0, 0, MakePackedTime(painter.layout.startHour, 0)});
}

void DrawUntimedCells(WeekPainter& painter, int day, int column)
{
    const DayList& list = painter.List(day);
    const int top = painter.layout.topWeekLine;
    const int scroll = painter.state.untimedScroll[static_cast<std::size_t>(day)];
    // When untimed items overflow the band, the last row gets "..." while more lie below and the
    // first row while some are scrolled past: with 3 band rows, 5 items and scroll 1, rows 0 and 2
    // both show it.
    const bool overflow = top < list.UntimedCount;
    const bool moreBelow = scroll + top < list.UntimedCount;
    for (int row = 0; row < top && scroll + row < list.UntimedCount; ++row) {
        const DayEntry& entry = list.entries[static_cast<std::size_t>(scroll + row)];
        const bool dots = overflow && ((moreBelow && row == top - 1) || (scroll != 0 && row == 0));
        DrawItemCell(painter, column, row, entry, (dots ? QStringLiteral("...") : QString()) + EntryText(entry));
        // Untimed rows are recorded with timed 0.
        painter.state.Row(day, row) = {entry.serial, 0, entry.time};
    }
}

void DrawTimedCells(WeekPainter& painter, int day, int column)
{
    WeekViewState& state = painter.state;
    const std::size_t d = static_cast<std::size_t>(day);
    WalkTimedRows(painter.layout, painter.List(day), state.timedScroll[d], [&](int row, const DayEntry& entry) {
        if (entry.IsItem()) DrawItemCell(painter, column, row, entry, EntryText(entry));
        // Each walked row is recorded, a non-item step row included, though only items get a cell
        // drawn.
        state.Row(day, row) = {entry.serial, 1, entry.time};
        // Keeps time / 64 of the last timed row walked for this day.
        state.lastDrawnHour[d] = entry.time / 64;
    });
}

// In the shared ladder a day without an entry at a row's time shows the
// row empty, as a step row of that time.
void DrawSyncedCells(WeekPainter& painter, const SyncedLadder& ladder, int day, int column)
{
    WeekViewState& state = painter.state;
    WalkSyncedRows(painter.layout, ladder, ladder.start, [&](int row, int index) {
        // The entry comes back by value from the shared ladder, one per day at this row's index.
        const DayEntry entry = ladder.EntryAt(painter.lists, index, day);
        if (entry.IsItem()) DrawItemCell(painter, column, row, entry, EntryText(entry));
        state.Row(day, row) = {entry.serial, 1, entry.time};
        state.lastDrawnHour[static_cast<std::size_t>(day)] = entry.time / 64;
    });
}

// The ladder is first pulled back, a step at a time, while it would end
// above the last row with room to spare; then drawn once. The shared ladder
// was pulled back as one.
void DrawLadderDay(WeekPainter& painter, int day, int column)
{
    // WalkTimedRows returns true while the ladder from this scroll would end short of the last
    // row; each such pass lowers scroll by one, using a callback that draws nothing.
    if (painter.synced == nullptr) {
        int& scroll = painter.state.timedScroll[static_cast<std::size_t>(day)];
        const auto skip = [](int, const DayEntry&) {};
        while (scroll > 0 && WalkTimedRows(painter.layout, painter.List(day), scroll, skip)) --scroll;
    }
    // Rows are reset before both the untimed band and the timed rows are recorded.
    ResetRows(painter, day);
    DrawUntimedCells(painter, day, column);
    if (painter.synced != nullptr)
        DrawSyncedCells(painter, *painter.synced, day, column);
    else
        DrawTimedCells(painter, day, column);
}

void DrawListDay(WeekPainter& painter, int day, int column)
{
    const DayList& list = painter.List(day);
    const int scroll = painter.state.listScroll[static_cast<std::size_t>(day)];
    ResetRows(painter, day);
    int skipped = 0;
    int row = 0;
    // Only items count, both toward the scroll skip and toward the drawn rows: with listScroll 2
    // the third item lands on row 0. Drawing stops past LastRow.
    for (int i = 0; i < list.EntryCount() && row <= painter.layout.LastRow(); ++i) {
        const DayEntry& entry = list.entries[static_cast<std::size_t>(i)];
        if (!entry.IsItem() || skipped++ < scroll) continue;
        DrawItemCell(painter, column, row, entry, EntryText(entry));
        painter.state.Row(day, row) = {entry.serial, entry.timed, entry.time};
        ++row;
    }
}

// A row's time right-aligned in its box.
void DrawTime(WeekPainter& painter, const QRect& box, PackedTime time)
{
    painter.surface.DrawTextIn(box, RowTimeLabel(time, painter.layout.twelveHour), HorizontalAlign::Right);
}

// In the 12-hour display the row's a/p/m mark, just right of its time.
void DrawMark(WeekPainter& painter, const QRect& timeBox, int mark)
{
    const WeekLayout& layout = painter.layout;
    // No mark in the 24-hour display or when the mark's character is a blank.
    if (!layout.twelveHour || kTimeMarks[mark] == u' ') return;
    // The mark keeps to the time column, clear of the day beside it.
    const int left = timeBox.right() + 1;
    // The mark is at most two small characters wide, less when the time column ends sooner.
    const int width = std::min(2 * layout.smallCharWidth, layout.TimeColumnEnd() - left);
    painter.surface.DrawTextIn(QRect(left, timeBox.top(), width, timeBox.height()), QString(QChar(kTimeMarks[mark])));
}

void DrawBars(WeekPainter& painter, int row, std::uint16_t bars)
{
    const WeekLayout& layout = painter.layout;
    Surface& surface = painter.surface;
    // Bar columns sit columnWidth / 20 pixels apart.
    const int spacing = layout.columnWidth / 20;
    const int top = (row + 1) * layout.rowHeight;
    for (int column = 0; column < kBarColumns; ++column) {
        // Bar columns step left from a fixed start: with columnWidth 100 and TimeColumnX 0,
        // columns 0, 1 and 2 sit at x 40, 35 and 30.
        const int x = layout.columnWidth / 5 + layout.TimeColumnX() + 20 - column * spacing;
        DrawBarMark(surface, BarAt(bars, column), {x, x - spacing / 2, top, top + layout.rowHeight, 0});
    }
}

// Labels the ladder's rows from the cursor day's entries: those of its own
// ladder, or those of the shared one, where every row has its time.
void LabelLadder(WeekPainter& painter)
{
    const WeekLayout& layout = painter.layout;
    const DayList& list = painter.List(layout.cursorDay);
    const int scroll = painter.state.timedScroll[static_cast<std::size_t>(layout.cursorDay)];
    const int first = list.UntimedCount + scroll;
    const SyncedLadder* synced = painter.synced;
    // The mark starts as after-noon when the first shown row has time / 64 of 13 or more, so a
    // ladder opening in the afternoon does not begin with the morning mark.
    const bool afternoon =
        synced != nullptr ? synced->start < static_cast<int>(synced->rows.size()) &&
                                synced->rows[static_cast<std::size_t>(synced->start)].time / 64 >= 13
                          : first < list.EntryCount() && list.entries[static_cast<std::size_t>(first)].time / 64 >= 13;
    int mark = afternoon ? kAfterNoonMark : 0;
    // With floating the labels sit at the time column's x; otherwise they start at x 1.
    const int left = layout.floating ? layout.TimeColumnX() : 1;
    const int right = left + layout.columnWidth - 2 * layout.smallCharWidth + 2;
    const auto label = [&](int row, const DayEntry& entry) {
        // Untimed rows get no label; the mark is advanced before and after each timed one.
        if (!entry.timed) return;
        mark = ListMarkBefore(mark, entry.time / 64);
        const int top = (row + 1) * layout.rowHeight + 1;
        const QRect box = CornerBox(left, top, right, top + layout.smallHeight);
        DrawTime(painter, box, entry.time);
        DrawBars(painter, row, entry.bars);
        DrawMark(painter, box, mark);
        mark = ListMarkAfter(mark);
    };
    if (synced != nullptr) {
        WalkSyncedRows(layout, *synced, synced->start, [&](int row, int index) {
            label(row, synced->EntryAt(painter.lists, index, layout.cursorDay));
        });
    } else {
        WalkTimedRows(layout, list, scroll, label);
    }
}

void LabelList(WeekPainter& painter)
{
    const WeekLayout& layout = painter.layout;
    // With floating, list labels sit over the cursor day's column; otherwise at the left edge.
    const int left = layout.floating ? layout.cursorDay * layout.columnWidth : 0;
    const int right = left + layout.columnWidth - 2 * layout.smallCharWidth - 1;
    int mark = 0;
    for (int row = 0; row <= layout.LastRow(); ++row) {
        const VisibleRow& shown = painter.state.Row(layout.cursorDay, row);
        // Reads the rows DrawListDay recorded; empty or untimed rows get no label.
        if (shown.serial == 0 || shown.timed == 0) continue;
        mark = ListMarkBefore(mark, shown.time / 64);
        const int top = (row + 1) * layout.rowHeight + 1;
        const QRect box = CornerBox(left, top, right, top + layout.smallHeight);
        DrawTime(painter, box, shown.time);
        DrawMark(painter, box, mark);
        mark = ListMarkAfter(mark);
    }
}

}  // namespace

void DrawWeekDay(WeekPainter& painter, int day)
{
    // ScreenColumn maps the day to its column on screen.
    const int column = painter.layout.ScreenColumn(day);
    if (painter.layout.listMode)
        DrawListDay(painter, day, column);
    else
        DrawLadderDay(painter, day, column);
}

void DrawTimeColumn(WeekPainter& painter)
{
    const WeekLayout& layout = painter.layout;
    painter.kit.SelectBackgroundBrush(painter.surface, false);
    // The time column's background is filled below the header row before any label is drawn.
    painter.surface.FillBox(QRect(layout.TimeColumnX(), layout.rowHeight + 1, layout.columnWidth - 1,
                                  (layout.rows - 1) * layout.rowHeight));
    if (layout.listMode)
        LabelList(painter);
    else
        LabelLadder(painter);
}

}  // namespace dz
