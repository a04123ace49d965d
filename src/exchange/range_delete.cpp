/*
 * Deletes a date range under the item-change steps. It begins the change, prepares the working
 * copy, and then scans the range in the foreground runner. Each record that passes the kind
 * choices is deleted in the working copy, and the runner's result says whether it was committed.
 */
#include "exchange/range_delete.h"

#include "exchange/range_scan.h"
#include "repeat/item_change_steps.h"
#include "seams/ui.h"
#include "store/working_copy.h"

namespace dz {

bool DeleteRange(const ItemChangeContext& context, const RangeFilter& filter)
{
    if (!BeginItemChange(context) || !context.working.PrepareWorkingCopy(false)) return false;
    WorkingCopy& working = context.working;
    ScanRecord& scan = context.scan;
    context.ui.SetWaitCursor(true);
    const bool committed = context.runner.RunInForeground([&](const std::atomic<bool>& abortRequested) {
        return ScanRange<ScanRecord>(working, scan, filter, [&](ScanRecord& record) {
            if (!PassesKinds(filter, record.Secret, record.ToDo)) return ScanStep::Next;
            // A failed delete or an abort request stops the scan, so nothing is committed. After a
            // delete the scan seeks again from the same key to reach the next record.
            return working.DeleteRecord() && !abortRequested ? ScanStep::SeekAgain : ScanStep::Fail;
        });
    });
    // The wait cursor is reset whether or not the change was committed.
    context.ui.SetWaitCursor(false);
    return committed;
}

}  // namespace dz
