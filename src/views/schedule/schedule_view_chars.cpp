/*
 * Handles typed characters in the schedule view: clipboard and undo keys act on the selected row's
 * item through a SelectedItem built from the row table, Return opens the input screen, Escape goes
 * to the month view, and printable characters start a new item.
 */
#include "program/command_ids.h"
#include "program/program.h"
#include "views/schedule/schedule_view_handlers.h"
#include "views/selected_item.h"
#include "views/typed_new_item.h"

#include <algorithm>

namespace dz {

namespace {

SelectedItem SelectedRowItem(ScheduleViewContext& context)
{
    ListViewState& state = context.program.listView;
    // SelectedRow is clamped to the kMaxListRows entries, so an out-of-range selection reads the
    // first or last entry rather than past the table.
    const int row = std::clamp(state.SelectedRow, 0, kMaxListRows - 1);
    return {context.program, context.shell, context.storeItem, context.deleteItem,
            state.RowTable[static_cast<std::size_t>(row)]};
}

}  // namespace

void DeleteSelectedRow(ScheduleViewContext& context)
{
    DeleteSelectedItem(SelectedRowItem(context), kDeleteQuestions, true, false);
}

void ScheduleChar(ScheduleViewContext& context, char16_t character)
{
    Program& program = context.program;
    switch (character) {
    case ch::CtrlC:
        if (!program.runner.RefusedWhileBusy()) CopySelectedItem(SelectedRowItem(context));
        return;
    case ch::CtrlV: PasteOnCursorDay(SelectedRowItem(context), program.settings.DisplayMode == 0); return;
    case ch::CtrlX: DeleteSelectedItem(SelectedRowItem(context), kDeleteQuestions, true, true); return;
    case ch::CtrlZ:
        if (program.runner.RefusedWhileBusy()) return;
        program.store.SwapWithPrevious();
        context.shell.RedrawView();
        return;
    case ch::Return: context.shell.SendCommand(cmd::Input); return;
    case ch::Escape: context.shell.SendCommand(cmd::MonthView); return;
    default: break;
    }
    if (character >= u' ') StartTypedItem(program, context.shell, character);
}

}  // namespace dz
