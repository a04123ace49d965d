#include "platform/file_system.h"
#include "tool/headless_store.h"
#include "tool/schedule_commands.h"

namespace dz {

// 戻す: the schedule and its previous version change places, so a second
// undo brings the change back.
int UndoCommand(const ToolArguments& arguments, std::ostream&, std::ostream& err)
{
    if (arguments.size() != 1) return kToolUsage;
    HeadlessStore schedule;
    if (!schedule.Open(arguments[0], err)) return kToolFailure;
    if (!schedule.files.Exists(OnDisk(schedule.store.Paths().previous))) {
        err << arguments[0] << " has no previous version\n";
        return kToolFailure;
    }
    if (schedule.store.SwapWithPrevious()) return kToolSuccess;
    err << schedule.Failure("the previous version could not be brought back") << '\n';
    return kToolFailure;
}

}  // namespace dz
