#pragma once

namespace dz {

class Program;
class Surface;
struct WeekViewState;

// How much of the week view a draw renews.
enum class WeekDraw {
    TimeColumn = 0,  // the cursor day's times and the selection only
    Columns = 1,     // everything, from the day lists as they are
    Rebuild = 2,     // everything, the week read from the store first
};

// Draws the week of the grid cursor into the surface and selects a cell;
// with `refind` the cell is looked up again by RememberedStep.
void DrawWeekView(Program& program, WeekViewState& state, Surface& surface, WeekDraw level, bool refind);

// Moves the inversion to the cursor day's selected cell and remembers the
// step of its row, so that a redraw finds it again.
void SelectWeekCell(Program& program, WeekViewState& state, Surface& surface);

}  // namespace dz
