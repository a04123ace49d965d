#pragma once

namespace dz {

class Program;
class Surface;

// Draws the ToDo view: the cursor date, then a row per listed item with its
// due date, time, days left and text. With `rebuild` the list is refreshed
// first and the first row selected; scrolling draws the list as it is.
void DrawToDoView(Program& program, Surface& surface, bool rebuild, bool all);

// Moves the inversion from the row shown inverted to SelectedRow.
void SelectToDoRow(Program& program, Surface& surface);

}  // namespace dz
