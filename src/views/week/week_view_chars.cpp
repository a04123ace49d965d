/*
 * Handles the week view's characters and item commands on the selected cell, which is the cursor
 * day's column at WeekSelectedRow.
 */
#include "program/command_ids.h"
#include "views/edit_commands.h"
#include "views/program.h"
#include "views/selected_item.h"
#include "views/selected_item_commands.h"
#include "views/selection_key.h"
#include "views/typed_new_item.h"
#include "views/week/week_view_handlers.h"

namespace dz {

namespace {

// The cut asks its questions in English.
constexpr DeleteQuestions kCutQuestions{u"Delete Highlighted Item?", u"Delete", u"Delete All Item?", u"Repeat Delete"};

SelectedItem SelectedCellItem(WeekViewContext& context)
{
    return {context.program, context.shell, context.storeItem, context.deleteItem, SelectedCell(context)};
}

}  // namespace

VisibleRow& SelectedCell(WeekViewContext& context)
{
    // The grid cursor's column serves as the day index into the week's rows.
    return context.state.Row(context.program.grid.cursor.column, context.state.WeekSelectedRow);
}

RecordKey WeekSelectionKey(const WeekViewContext& context)
{
    const WeekViewState& state = context.state;
    return RowSelectionKey(context.program, state.Row(context.program.grid.cursor.column, state.WeekSelectedRow));
}

void WeekCommand(WeekViewContext& context, ViewCommand command)
{
    RunSelectedItemCommand(SelectedCellItem(context), command, kCutQuestions, true);
}

void WeekChar(WeekViewContext& context, char16_t character)
{
    Program& program = context.program;
    // Edit-command characters are tried first and, once run as a command, go no further.
    if (RanAsEditCommand(character, [&context](ViewCommand command) { WeekCommand(context, command); })) return;
    switch (character) {
    case ch::Return:
        // Enter does nothing while a save is running.
        if (!program.runner.SaveInProgress) context.shell.SendCommand(cmd::Input);
        return;
    case ch::Escape: context.shell.SendCommand(cmd::MonthView); return;
    default: break;
    }
    // Control characters below a blank that were not handled above are dropped. Any other
    // character starts a new item keyed by the selected cell.
    if (character >= u' ') StartTypedItem(program, context.shell, WeekSelectionKey(context), character);
}

}  // namespace dz
