#pragma once

namespace dz {

struct VisibleRow;

// The step a selected row is found again by after a redraw: kUntimedStep
// for an untimed item, kEmptyListRowStep for an empty row in list mode,
// else the step of the row's time.
int RememberedStepOf(const VisibleRow& row, bool listMode, bool halfHours);

}  // namespace dz
