#pragma once

namespace dz {

class Program;
class ViewShell;

// After the cursor moved: draws the change into the back buffer and shows
// it. A new anchor month needs the whole view; otherwise only the cursor
// is moved.
void ShowMonthCursorMove(Program& program, ViewShell& shell, bool anchorChanged);

}  // namespace dz
