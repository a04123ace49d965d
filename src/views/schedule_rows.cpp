/*
 * Draws the day's rows in two modes: ladder mode shows the untimed entries, then the timed entries
 * from TimedScroll on, each with a time label, an a/p/m mark and overlap bars, and list mode shows
 * the items alone, the timed ones with a label. Every drawing pass reads the DayList and the
 * scroll positions in ListViewState and writes RowTable, which records each drawn row's serial,
 * timed flag and time. RowGeometry supplies the positions, so the same drawing code serves other
 * placements of the rows.
 */
#include "views/schedule_rows.h"

#include "views/draw_kit.h"
#include "views/overlap_bars.h"
#include "views/schedule_texts.h"
#include "views/time_marks.h"

#include <algorithm>

namespace dz {

namespace {

// Right of an icon the text moves this far on the pocket screen; the
// distance grows with the icon.
constexpr int kRowIconIndent = 14;

// A packed time keeps the minutes in its low six bits: 14 * 64 + 30 is 14:30.
int HourOf(PackedTime time) { return time / 64; }

const DayEntry& EntryAt(const RowPainter& painter, int index)
{
    return painter.list.entries[static_cast<std::size_t>(index)];
}

QString ItemText(const DayEntry& entry, bool alarmMark)
{
    QString text;
    if (alarmMark && entry.alarm == 1) text += u'*';
    if (entry.toDo) text += u'!';
    return text + QString::fromUtf16(entry.Text().data(), static_cast<qsizetype>(entry.Text().size()));
}

// The item's colour behind its text, its icon at the left.
void DrawItemRow(RowPainter& painter, int x, int top, const DayEntry& entry, const QString& text)
{
    Surface& surface = painter.surface;
    const ScheduleLayout& layout = painter.layout;
    const RowGeometry& geometry = painter.geometry;
    painter.kit.SelectItemColor(surface, entry.color);
    const int indent = painter.kit.IconSpan(kRowIconIndent);
    // The colour band starts right of the icon indent and stops IconSpan(12) short of bandRight:
    // with x = 100, bandRight = 300 and IconSpan(12) = 12 it is 188 wide.
    surface.FillBox(QRect(x + indent, top, geometry.bandRight - x - painter.kit.IconSpan(12), layout.midHeight));
    int textLeft = x;
    // An icon index outside 0 to kIconCount - 1 means no icon, and the text then starts at x
    // itself.
    if (entry.icon >= 0 && entry.icon < kIconCount) {
        painter.kit.DrawIcon(surface, entry.icon, x, top);
        textLeft = x + indent;
    }
    surface.DrawTextIn(CornerBox(textLeft, top, geometry.textRight, top + layout.midHeight), text);
    // The white brush and background are restored so the next drawing does not take on the item's
    // colour.
    surface.Select(kWhiteBrush);
    surface.SetBackgroundColor(kWhite);
}

void DrawTimeLabel(RowPainter& painter, int top, PackedTime time, int mark)
{
    const ScheduleLayout& layout = painter.layout;
    const RowGeometry& geometry = painter.geometry;
    const int bottom = top + layout.midHeight;
    painter.surface.DrawTextIn(CornerBox(geometry.labelLeft, top, geometry.labelRight, bottom),
                               RowTimeLabel(time, layout.twelveHour), HorizontalAlign::Right);
    if (layout.twelveHour && kTimeMarks[mark] != u' ')
        painter.surface.DrawTextIn(CornerBox(geometry.labelRight + 1, top, geometry.markRight, bottom),
                                   QString(QChar(kTimeMarks[mark])));
}

void DrawBars(RowPainter& painter, int row, std::uint16_t bars)
{
    const ScheduleLayout& layout = painter.layout;
    Surface& surface = painter.surface;
    // Bars are placed from smallHeight, not timedTop: row 3 with midHeight 16 and smallHeight 12
    // has its top at 62.
    const int top = row * layout.midHeight + layout.smallHeight + 2;
    for (int column = 0; column < kBarColumns; ++column) {
        DrawBarMark(surface, BarAt(bars, column),
                    {layout.BarX(column), layout.BarStrokeX(column), top, top + layout.midHeight, 2});
    }
}

void DrawUntimedRows(RowPainter& painter)
{
    ListViewState& state = painter.state;
    const DayList& list = painter.list;
    const bool overflow = state.UntimedRows < list.UntimedCount;
    const bool moreBelow = state.UntimedScroll + state.UntimedRows < list.UntimedCount;
    for (int i = 0; i < state.UntimedRows && state.UntimedScroll + i < list.UntimedCount; ++i) {
        const DayEntry& entry = EntryAt(painter, state.UntimedScroll + i);
        // When not all untimed entries fit, "..." marks the first shown row if scrolled down, and
        // row topDayLine - 1 if more lie below.
        const bool dots =
            overflow && ((moreBelow && i == painter.topDayLine - 1) || (state.UntimedScroll != 0 && i == 0));
        const QString text = (dots ? QStringLiteral("...") : QString()) + ItemText(entry, false);
        DrawItemRow(painter, painter.geometry.textLeft, painter.geometry.untimedTop + i * painter.layout.midHeight,
                    entry, text);
        state.RowTable[static_cast<std::size_t>(i)] = {entry.serial, 0, entry.time};
    }
}

// The mark a row shows comes from the previous row's hour: from 0 or 1 it becomes kAfterNoonMark
// after the hour-12 row and 1 otherwise, 2 goes to 3, from 3 it becomes kAfterMidnightMark after
// the hour-24 row, 4 goes to 5, and other marks stay.
int NextLadderMark(int mark, int hour)
{
    switch (mark) {
    case 0:
    case 1: return hour == 12 ? kAfterNoonMark : 1;
    case 2: return 3;
    case 3: return hour == 24 ? kAfterMidnightMark : 3;
    case 4: return 5;
    default: return mark;
    }
}

// The timed rows once; true when they ran into the end of the day or the
// end of the list before the last row.
bool DrawTimedRows(RowPainter& painter)
{
    ListViewState& state = painter.state;
    const ScheduleLayout& layout = painter.layout;
    const DayList& list = painter.list;
    const int endOfDayHour = layout.finalHour + 1;
    int index = list.UntimedCount + state.TimedScroll;
    // If the first shown timed entry is at 13:00 or later, the noon row that would step the mark
    // has scrolled off, so the mark starts at kAfterNoonMark.
    int mark = index < list.EntryCount() && HourOf(EntryAt(painter, index).time) >= 13 ? kAfterNoonMark : 0;
    int row = state.UntimedRows;
    for (; row < layout.rowCount; ++row, ++index) {
        // Reaching the list's end or the hour after finalHour before the last row counts as ending
        // early.
        if (index >= list.EntryCount() || HourOf(EntryAt(painter, index).time) == endOfDayHour) return true;
        const DayEntry& entry = EntryAt(painter, index);
        const int top = painter.geometry.timedTop + row * layout.midHeight;
        DrawTimeLabel(painter, top, entry.time, mark);
        if (entry.IsItem()) DrawItemRow(painter, painter.geometry.textLeft, top, entry, ItemText(entry, true));
        if (painter.geometry.bars) DrawBars(painter, row, entry.bars);
        state.RowTable[static_cast<std::size_t>(row)] = {entry.serial, 1, entry.time};
        state.LastDrawnHour = HourOf(entry.time);
        mark = NextLadderMark(mark, HourOf(entry.time));
    }
    // With half-hour steps, filling every row also counts as ending early when the last row drawn
    // is finalHour:30, the day's final slot; the index check keeps the read inside the timed
    // entries.
    if (!layout.halfHours || index <= list.UntimedCount) return false;
    const PackedTime last = EntryAt(painter, index - 1).time;
    return HourOf(last) == layout.finalHour && last % 64 == 30;
}

void ClearListArea(RowPainter& painter)
{
    painter.kit.SelectBackgroundBrush(painter.surface, false);
    painter.surface.FillBox(painter.geometry.pullBackClear);
}

}  // namespace

RowGeometry ScheduleRowGeometry(const ScheduleLayout& layout)
{
    const int sw = layout.smallCharWidth;
    // With smallCharWidth 6 and width 320 the cleared area starts at 18 + 10 + 2 = 30.
    const int left = 3 * sw + layout.width / 32 + 2;
    return RowGeometry{
        .labelLeft = layout.LabelLeft(),
        .labelRight = layout.LabelRight(),
        .markRight = layout.listLeft,
        .textLeft = layout.listLeft,
        .textRight = layout.width - 1,
        .bandRight = layout.width,
        .untimedTop = layout.smallHeight + 5,
        .timedTop = layout.midHeight + 2,
        .listItemTop = layout.smallHeight + 2,
        .pullBackClear = QRect(left, layout.smallHeight + 2, layout.width - left, layout.midHeight * layout.rowCount),
        .bars = true,
    };
}

void DrawLadderRows(RowPainter& painter)
{
    // Each pass that ends early pulls TimedScroll back one step, clears and redraws, until the
    // rows fill or TimedScroll reaches 0; the reduced TimedScroll stays in the state.
    for (;;) {
        DrawUntimedRows(painter);
        const bool endedEarly = DrawTimedRows(painter);
        if (!endedEarly || painter.state.TimedScroll == 0) return;
        --painter.state.TimedScroll;
        ClearListArea(painter);
    }
}

void DrawListRows(RowPainter& painter)
{
    ListViewState& state = painter.state;
    const ScheduleLayout& layout = painter.layout;
    // Rows below the last item keep serial 0, the timed flag and startHour:00, so selecting an
    // empty row gives that time.
    state.RowTable.fill({0, 1, MakePackedTime(painter.startHour, 0)});
    int skipped = 0;
    int row = 0;
    int mark = 0;
    for (int i = 0; i < painter.list.EntryCount() && row < layout.rowCount; ++i) {
        const DayEntry& entry = EntryAt(painter, i);
        // Only items count against ListScroll: with ListScroll 2 the first two items are passed
        // over and other entries never count.
        if (!entry.IsItem() || skipped++ < state.ListScroll) continue;
        if (entry.timed) {
            // The mark carries across timed items only; untimed items leave it as it was.
            mark = ListMarkBefore(mark, HourOf(entry.time));
            DrawTimeLabel(painter, painter.geometry.timedTop + row * layout.midHeight, entry.time, mark);
            mark = ListMarkAfter(mark);
        }
        DrawItemRow(painter, painter.geometry.textLeft, painter.geometry.listItemTop + row * layout.midHeight, entry,
                    ItemText(entry, true));
        state.RowTable[static_cast<std::size_t>(row)] = {entry.serial, entry.timed, entry.time};
        ++row;
    }
}

}  // namespace dz
