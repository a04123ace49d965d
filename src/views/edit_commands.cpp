/*
 * Maps control characters typed on a view to edit commands, and runs the undo command against the
 * store.
 */
#include "views/edit_commands.h"

#include "views/program.h"

namespace dz {

std::optional<ViewCommand> EditCommandOfCharacter(char16_t character)
{
    switch (character) {
    case ch::CtrlX: return ViewCommand::Cut;
    case ch::CtrlC: return ViewCommand::Copy;
    case ch::CtrlV: return ViewCommand::Paste;
    case ch::CtrlZ: return ViewCommand::Undo;
    default: return std::nullopt;
    }
}

void UndoLastChange(Program& program, ViewShell& shell)
{
    // When the runner refuses, nothing is swapped or redrawn.
    if (program.runner.RefusedWhileBusy()) return;
    // The redraw follows the swap so that the view shows the restored schedule.
    program.store.SwapWithPrevious();
    shell.RedrawView();
}

}  // namespace dz
