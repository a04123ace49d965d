#pragma once

namespace dz {

class Program;
class Surface;

// Reads the ToDo list afresh, from its first entry on; `all` (Shift held)
// lists every ToDo item of the file. The list views' selection is left
// alone, so that the ToDo boxes beside other views' lists keep theirs.
void RebuildToDoList(Program& program, bool all);

// Draws the ToDo view: the cursor date, then a row per listed item with its
// due date, time, days left and text. With `rebuild` the list is read
// afresh first and the first row selected; scrolling draws the list as it
// is.
void DrawToDoView(Program& program, Surface& surface, bool rebuild, bool all);

// Moves the inversion from the row shown inverted to SelectedRow.
void SelectToDoRow(Program& program, Surface& surface);

}  // namespace dz
