#pragma once

namespace dz {

class Program;
class Surface;

// Shows the ToDo list from its first entry on, read afresh when the
// schedule, the day or the settings that shape it have changed since it was
// last read; `all` (Shift held) lists every ToDo item of the file. The list
// views' selection is left alone, so that the ToDo boxes beside other
// views' lists keep theirs.
void RefreshToDoList(Program& program, bool all);

// Draws the ToDo view: the cursor date, then a row per listed item with its
// due date, time, days left and text. With `rebuild` the list is refreshed
// first and the first row selected; scrolling draws the list as it is.
void DrawToDoView(Program& program, Surface& surface, bool rebuild, bool all);

// Moves the inversion from the row shown inverted to SelectedRow.
void SelectToDoRow(Program& program, Surface& surface);

}  // namespace dz
