#include "views/typed_new_item.h"

#include "program/command_ids.h"
#include "program/program.h"
#include "program/view.h"

namespace dz {

void StartTypedItem(Program& program, ViewShell& shell, char16_t character)
{
    if (program.runner.SaveInProgress) return;
    program.shell.TypedEntry = 1;
    shell.SendCommand(cmd::Input);
    program.shell.TypedEntry = 0;
    if (program.shell.ViewMode == kInputScreen)
        shell.SendCharacter(character);
    else
        program.seams.ui.Beep(BeepKind::Refusal);
}

}  // namespace dz
