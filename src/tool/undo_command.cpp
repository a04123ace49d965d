#include "seams/file_system.h"
#include "store/change_lock.h"
#include "tool/headless_store.h"
#include "tool/schedule_commands.h"
#include "tool/usage_error.h"

namespace dz {

// 戻す: the schedule and its previous version change places, so a second
// undo brings the change back.
int UndoCommand(const ToolArguments& arguments, std::ostream&, std::ostream& err)
{
    if (!HasWords(arguments, {"FILE"}, err, true)) return kToolUsage;
    HeadlessStore schedule;
    if (!schedule.Open(arguments[0], err)) return kToolFailure;
    const RelatedPaths paths = TargetPathsOf(schedule.files, schedule.store.Paths());
    if (!schedule.files.Exists(OnDisk(paths.previous)) &&
        (paths.formerPrevious.empty() || !schedule.files.Exists(OnDisk(paths.formerPrevious)))) {
        err << arguments[0] << ": no previous version to go back to\n";
        return kToolFailure;
    }
    if (schedule.store.SwapWithPrevious()) return kToolSuccess;
    err << schedule.Failure("the previous version could not be brought back") << '\n';
    return kToolFailure;
}

}  // namespace dz
