#pragma once

namespace dz {

class Program;
class Surface;

// Draws the whole month view of the anchor month into the surface: the
// title, the grid with the weekday names, every day cell with its items,
// and the cursor. Reads the day's items from the main store into the
// current item and records each cell's colour in the day colour table.
void PaintMonthView(Program& program, Surface& surface);

// Moves the cursor highlight to the cursor's cell by inversion: the cell it
// was last painted on is inverted back first, so it shows exactly as before.
void PaintMonthCursor(Program& program, Surface& surface);

}  // namespace dz
