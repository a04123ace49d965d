#include "repeat/item_change_steps.h"

#include "seams/ui.h"
#include "settings/settings.h"
#include "store/schedule_store.h"
#include "store/working_copy.h"

#include <utility>

namespace dz {

bool BeginItemChange(const ItemChangeContext& context)
{
    return !context.runner.SaveInProgress && context.store.BeginChange();
}

bool ItemChangeNotRun(const ItemChangeContext& context)
{
    context.store.EndChange();
    return false;
}

bool PrepareAndRunChange(const ItemChangeContext& context, SaveStyle style, std::uint32_t busySerial,
                         ChangeRunner::Run run)
{
    const bool memoryMode = context.settings.FileMode == 1;
    if (!context.working.PrepareWorkingCopy(memoryMode)) return false;
    const bool interactive = style == SaveStyle::Interactive;
    if (interactive && context.settings.Background == 1) {
        context.runner.StartInBackground(std::move(run), busySerial);
        return true;
    }
    // The runner takes its own wait cursor down after the commit; this one
    // stays up over the redraw and the alarm scheduling. A commit that failed
    // is redrawn too: it may have closed the schedule, whose records the view
    // must then stop showing.
    context.ui.SetWaitCursor(true);
    const bool committed = context.runner.RunInForeground(run);
    if (interactive && context.runner.RunSucceeded) context.afterCommit();
    context.ui.SetWaitCursor(false);
    return committed;
}

}  // namespace dz
