#include "views/todo/todo_view_paint.h"

#include "calendar/day_count.h"
#include "views/program.h"
#include "views/schedule_texts.h"
#include "views/todo/todo_layout.h"
#include "views/todo/todo_texts.h"

#include <algorithm>

namespace dz {

namespace {

void DrawFrameAndHeader(Program& program, Surface& surface, const ToDoLayout& layout)
{
    const int w = layout.width;
    const int sh = layout.smallHeight;
    surface.Select(kHollowBrush);
    // The frame encloses the header, its rule and every row, with four pixels to spare.
    surface.DrawRectangle(QRect(0, 0, w, sh + layout.bigHeight * layout.rows + 4));
    program.kit.SelectBackgroundBrush(surface, false);
    surface.DrawLine(QPoint(0, sh + 1), QPoint(w, sh + 1));
    program.kit.SelectFont(surface, KitFont::Small);
    surface.DrawTextIn(CornerBox(1, 1, w - 2, sh),
                       ScheduleDateTitle(program.grid.CursorDate(), program.settings.DateFormat),
                       HorizontalAlign::Center);
    // In secret mode the header area is inverted.
    if (program.shell.SecretMode != 0) surface.Invert(QRect(1, 1, w - 1, sh + 1));
}

void DrawRow(Program& program, Surface& surface, const ToDoLayout& layout, int row, const ToDoEntry& entry)
{
    const int top = layout.RowTop(row);
    const int bottom = top + layout.bigHeight;
    const Settings& settings = program.settings;
    surface.DrawTextIn(CornerBox(layout.dateLeft, top, layout.dateRight, bottom),
                       DueDateText(entry.due, settings.DateFormat));
    if (entry.item.timed)
        surface.DrawTextIn(CornerBox(layout.timeLeft, top, layout.timeRight, bottom),
                           ToDoTimeText(entry.item.time, settings.TimeFormat), HorizontalAlign::Right);
    surface.DrawTextIn(CornerBox(layout.daysLeft, top, layout.daysRight, bottom),
                       QString::number(DaysBetween(TodayDate(program.seams.clock), entry.due)), HorizontalAlign::Right);
    const std::u16string_view text = entry.item.Text();
    // The title runs from the title column to one pixel inside the right edge, and its text is
    // fitted to that width.
    const int titleWidth = layout.width - 1 - layout.TitleLeft();
    surface.DrawTextIn(
        CornerBox(layout.TitleLeft(), top, layout.width - 1, bottom),
        surface.Fitted(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())), titleWidth));
}

}  // namespace

void DrawToDoView(Program& program, Surface& surface, bool rebuild, bool all)
{
    ToDoViewState& state = program.toDoView;
    // The columns take the room of the rows they show: read those first.
    if (rebuild) RefreshToDoList(program, all);
    const ToDoLayout layout = ToDoLayoutOf(program);
    program.kit.PrepareDrawKit(surface);
    // Clearing the whole surface wipes any inverted band, which is why PreviousRow is reset below.
    surface.FillBox(QRect(0, 0, surface.Width(), surface.Height()));
    DrawFrameAndHeader(program, surface, layout);
    program.kit.SelectFont(surface, KitFont::Big);
    // Every visible row is marked empty first, so rows past the list's end keep serial 0 and
    // Return and taps treat them as empty.
    for (int row = 0; row < layout.rows; ++row) program.listView.RowTable[static_cast<std::size_t>(row)].serial = 0;
    if (rebuild) {
        program.listView.SelectedRow = 0;
        // A rebuild selects row 0 and gives it an empty timed entry at DefStartTime, which stands
        // as the selection key when the list is empty.
        program.listView.RowTable[0] = {0, 1, MakePackedTime(program.settings.DefStartTime, 0)};
    }
    const ToDoList& list = state.list;
    if (list.ToDoCount == 0) return;
    for (int row = 0; row < layout.rows; ++row) {
        const int index = list.ToDoScroll + row;
        // Rows stop at the list's end and never read past kToDoCapacity entries.
        if (index >= kToDoCapacity || index >= list.ToDoCount) break;
        const ToDoEntry& entry = list.entries[static_cast<std::size_t>(index)];
        program.listView.RowTable[static_cast<std::size_t>(row)] = {entry.item.serial, entry.item.timed,
                                                                    entry.item.time};
        state.ToDoRowDate[static_cast<std::size_t>(row)] = entry.due;
        DrawRow(program, surface, layout, row, entry);
    }
    // A value of rows, outside 0..rows-1, stops SelectToDoRow from inverting back a band the clear
    // already wiped.
    state.PreviousRow = layout.rows;
    SelectToDoRow(program, surface);
}

void SelectToDoRow(Program& program, Surface& surface)
{
    const ToDoLayout layout = ToDoLayoutOf(program);
    ToDoViewState& state = program.toDoView;
    int& selected = program.listView.SelectedRow;
    // With SelectedRow clamped to the shown rows, the band inverted is always on screen.
    selected = std::clamp(selected, 0, layout.rows - 1);
    // The old band is inverted back only when it names a shown row.
    if (state.PreviousRow >= 0 && state.PreviousRow < layout.rows)
        surface.Invert(ToDoRowBand(layout, state.PreviousRow));
    surface.Invert(ToDoRowBand(layout, selected));
    state.PreviousRow = selected;
}

}  // namespace dz
