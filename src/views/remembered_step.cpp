/*
 * Picks a selected row's remembered step; untimed items are checked first, so they give
 * kUntimedStep in list mode too.
 */
#include "views/remembered_step.h"

#include "views/list_view_state.h"

namespace dz {

int RememberedStepOf(const VisibleRow& row, bool listMode, bool halfHours)
{
    if (row.serial != 0 && row.timed == 0) return kUntimedStep;
    if (listMode && row.serial == 0) return kEmptyListRowStep;
    return StepIndex(row.time, halfHours);
}

}  // namespace dz
