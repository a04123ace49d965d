#include "app/item_changes.h"

#include "program/program.h"
#include "program/view.h"

namespace dz {

ItemChangeContext ItemChangesOf(Program& program, ViewShell& shell)
{
    return ItemChangeContext{
        program.store, program.working, program.runner, program.scan, program.settings, program.seams.ui, [&shell] {
            shell.RedrawView();
            shell.ScheduleNextAlarm();
        }};
}

}  // namespace dz
