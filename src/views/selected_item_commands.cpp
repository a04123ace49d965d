/*
 * Routes a view's edit command for its selected item to the matching edit routine. Copy runs only
 * if the runner does not refuse while busy. Cut and delete share one routine and differ in the
 * questions and the last flag they pass.
 */
#include "views/selected_item_commands.h"

#include "views/edit_commands.h"
#include "views/program.h"

namespace dz {

void RunSelectedItemCommand(const SelectedItem& selected, ViewCommand command, const DeleteQuestions& cutQuestions,
                            bool pasteAtRowTime)
{
    switch (command) {
    case ViewCommand::Copy:
        if (!selected.program.runner.RefusedWhileBusy()) CopySelectedItem(selected);
        return;
    case ViewCommand::Paste: PasteOnCursorDay(selected, pasteAtRowTime); return;
    // Cut passes the caller's questions and true as its last flag, where Delete passes
    // kDeleteQuestions and false.
    case ViewCommand::Cut: DeleteSelectedItem(selected, cutQuestions, true, true); return;
    case ViewCommand::Delete: DeleteSelectedItem(selected, kDeleteQuestions, true, false); return;
    case ViewCommand::Undo: UndoLastChange(selected.program, selected.shell); return;
    }
}

}  // namespace dz
