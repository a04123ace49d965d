#pragma once

namespace dz {

class Program;
class Surface;

// Reads the ToDo list afresh, from the first row on; `all` (Shift held)
// lists every ToDo item of the file.
void RebuildToDoList(Program& program, bool all);

// Draws the ToDo view: the cursor date, then a row per listed item with its
// due date, time, days left and text. With `rebuild` the list is read
// afresh first; scrolling draws the list as it is.
void DrawToDoView(Program& program, Surface& surface, bool rebuild, bool all);

// Moves the inversion from the row shown inverted to SelectedRow.
void SelectToDoRow(Program& program, Surface& surface);

}  // namespace dz
