#include "program/command_ids.h"
#include "views/clipboard_item.h"
#include "views/copy_item.h"
#include "views/edit_commands.h"
#include "views/program.h"
#include "views/todo/todo_layout.h"
#include "views/todo/todo_view_handlers.h"
#include "views/todo/todo_view_paint.h"
#include "views/typed_new_item.h"

#include <algorithm>
#include <array>

namespace dz {

namespace {

// The command that shows each view Esc may return to, by view mode.
constexpr std::array<int, 5> kReturnCommands = {cmd::ThreeMonthView, cmd::MonthView, cmd::WeekView, cmd::ScheduleView,
                                                cmd::Input};

const VisibleRow& SelectedVisibleRow(const Program& program)
{
    // SelectedRow can be out of range between draws, so it is clamped to the table, and a -1 reads
    // row 0.
    const int row = std::clamp(program.listView.SelectedRow, 0, kMaxListRows - 1);
    return program.listView.RowTable[static_cast<std::size_t>(row)];
}

void Select(ToDoViewContext& context) { SelectToDoRow(context.program, *context.program.backBuffer); }

void Scroll(ToDoViewContext& context) { DrawToDoView(context.program, *context.program.backBuffer, false, false); }

void ReturnToPreviousView(ToDoViewContext& context)
{
    const int view = context.program.shell.ToDoReturnView;
    if (view >= 0 && view < static_cast<int>(kReturnCommands.size()))
        context.shell.SendCommand(kReturnCommands[static_cast<std::size_t>(view)]);
}

// Selects the row under a tap; false when the tap missed the list.
bool SelectTappedRow(ToDoViewContext& context, int x, int y)
{
    Program& program = context.program;
    const ToDoLayout layout = ToDoLayoutOf(program);
    const ToDoList& list = program.toDoView.list;
    // Rows begin below the command bar, the small-font header and its rule; a tap on or above this
    // line misses.
    const int listTop = program.screen.CommandBarHeight + layout.smallHeight + 2;
    if (!program.backBuffer || x >= layout.width || y <= listTop || list.ToDoCount == 0) return false;
    // The lowest row that holds an entry: with 5 rows, 12 entries and scroll 9 it is min(4, 2) =
    // 2, so a tap on row 4 selects row 2.
    const int last = std::min(layout.rows - 1, list.ToDoCount - list.ToDoScroll - 1);
    program.listView.SelectedRow = std::clamp((y - listTop) / layout.bigHeight, 0, std::max(last, 0));
    Select(context);
    context.shell.Invalidate();
    return true;
}

}  // namespace

void ToDoCommand(ToDoViewContext& context, ViewCommand command)
{
    Program& program = context.program;
    switch (command) {
    case ViewCommand::Copy:
        // Copy is refused while the runner is busy.
        if (program.runner.RefusedWhileBusy()) return;
        // The selected row's key is set on the item first, so CopyKeyedItem works from that row.
        SetKey(program.item, ToDoSelectionKey(program));
        CopyKeyedItem(program);
        return;
    case ViewCommand::Paste:
        if (!ReadPastedItem(program)) return;
        // The pasted item is written through the view's storeItem callback, then the view is
        // redrawn so the list shows it.
        context.storeItem(true, true);
        context.shell.RedrawView();
        return;
    case ViewCommand::Delete: MarkSelectedDone(context); return;
    case ViewCommand::Undo: UndoLastChange(program, context.shell); return;
    case ViewCommand::Cut: return;  // a ToDo item leaves the list by being done, not cut
    }
}

void ToDoChar(ToDoViewContext& context, char16_t character)
{
    Program& program = context.program;
    if (RanAsEditCommand(character, [&context](ViewCommand command) { ToDoCommand(context, command); })) return;
    switch (character) {
    case ch::Return:
        // Return opens the input screen only on a row holding an item; serial 0 marks an empty
        // row.
        if (SelectedVisibleRow(program).serial != 0) context.shell.SendCommand(cmd::Input);
        return;
    case ch::Escape: ReturnToPreviousView(context); return;
    default: break;
    }
    // Other control characters below space are ignored; a printable one starts a new item at the
    // selected row's key.
    if (character >= u' ') StartTypedItem(program, context.shell, ToDoSelectionKey(program), character);
}

void ToDoKey(ToDoViewContext& context, int key)
{
    Program& program = context.program;
    // Select and Scroll draw into the back buffer, so without one keys do nothing.
    if (!program.backBuffer) return;
    const ToDoLayout layout = ToDoLayoutOf(program);
    ToDoList& list = program.toDoView.list;
    int& selected = program.listView.SelectedRow;
    switch (key) {
    case vk::Up:
        if (selected > 0) {
            --selected;
            Select(context);
        } else if (list.ToDoScroll > 0) {
            --list.ToDoScroll;
            Scroll(context);
        }
        break;
    case vk::Down:
        // On the last screen row, Down scrolls only while entries remain below: with 5 rows,
        // scroll 7 and 12 entries, 5 + 7 >= 12 stops it.
        if (selected == layout.rows - 1) {
            if (layout.rows + list.ToDoScroll >= list.ToDoCount) return;
            ++list.ToDoScroll;
            Scroll(context);
        } else if (selected < list.ToDoCount - list.ToDoScroll - 1) {
            ++selected;
            Select(context);
        }
        break;
    default: return;
    }
    // Only Up and Down reach this; other keys returned without invalidating.
    context.shell.Invalidate();
}

void ToDoTap(ToDoViewContext& context, int x, int y) { SelectTappedRow(context, x, y); }

void ToDoDoubleTap(ToDoViewContext& context, int x, int y)
{
    // The item opens only when the tap hit a row of the list.
    if (SelectTappedRow(context, x, y)) ToDoChar(context, ch::Return);
}

RecordKey ToDoSelectionKey(const Program& program)
{
    const int selected = std::clamp(program.listView.SelectedRow, 0, kMaxListRows - 1);
    const VisibleRow& row = program.listView.RowTable[static_cast<std::size_t>(selected)];
    // A row without an item (an empty list) has no due date: a new item
    // typed there falls on the cursor day.
    const PackedDate due = program.toDoView.ToDoRowDate[static_cast<std::size_t>(selected)];
    const PackedDate day = row.serial != 0 && due != 0 ? due : program.grid.CursorDate();
    // The time narrows to 16 bits for the key; on an empty row the serial is 0, so the key names a
    // place, not an item.
    return {day, row.timed, static_cast<std::uint16_t>(row.time), row.serial};
}

}  // namespace dz
