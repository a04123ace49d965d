/*
 * Bundles the program state a change works on with a callback that redraws the shell's view and
 * schedules its alarm.
 */
#include "app/item_changes.h"

#include "program/view.h"
#include "views/program.h"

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
