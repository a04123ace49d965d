#pragma once

namespace dz {

class Program;

// Puts the key of the current view's selected item into the current item:
// the cursor date, and from the selected row of the list views its start
// time, timed flag and serial; the month view selects its day at the start
// of the working day. The serial stays 0 where no stored item is selected,
// and the input screen keeps the serial it is editing.
void SelectionKey(Program& program);

}  // namespace dz
