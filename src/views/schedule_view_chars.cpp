/*
 * Handles typed characters of the list views: edit-command characters go to ScheduleCommand, which
 * acts on the item of the selected row, Return and Escape send shell commands, and other printable
 * characters start a new item.
 */
#include "views/schedule_view_chars.h"

#include "program/command_ids.h"
#include "views/edit_commands.h"
#include "views/program.h"
#include "views/selected_item.h"
#include "views/selected_item_commands.h"
#include "views/selection_key.h"
#include "views/typed_new_item.h"

#include <algorithm>

namespace dz {

namespace {

SelectedItem SelectedRowItem(ScheduleViewContext& context)
{
    ListViewState& state = context.program.listView;
    // An out-of-range SelectedRow is clamped, so the nearest RowTable slot is read, never one past
    // the table.
    const int row = std::clamp(state.SelectedRow, 0, kMaxListRows - 1);
    return {context.program, context.shell, context.storeItem, context.deleteItem,
            state.RowTable[static_cast<std::size_t>(row)]};
}

}  // namespace

void ScheduleCommand(ScheduleViewContext& context, ViewCommand command)
{
    // The last argument is true only in ladder mode, where DisplayMode is 0.
    RunSelectedItemCommand(SelectedRowItem(context), command, kDeleteQuestions,
                           context.program.settings.DisplayMode == 0);
}

void ScheduleChar(ScheduleViewContext& context, char16_t character)
{
    Program& program = context.program;
    // Edit commands are tried first, so a character they take never reaches the switch.
    if (RanAsEditCommand(character, [&context](ViewCommand command) { ScheduleCommand(context, command); })) return;
    switch (character) {
    case ch::Return: context.shell.SendCommand(cmd::Input); return;
    case ch::Escape: context.shell.SendCommand(cmd::MonthView); return;
    default: break;
    }
    // Control characters below space that nothing above handled are ignored.
    if (character >= u' ') StartTypedItem(program, context.shell, ListSelectionKey(program), character);
}

}  // namespace dz
