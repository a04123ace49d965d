#pragma once

#include "calendar/packed_date.h"
#include "day_list/todo_list.h"
#include "views/list_view_state.h"

#include <array>

namespace dz {

class Program;

// What the ToDo view keeps between draws besides the list views' shared
// rows and selection: its list, the due date of each shown row (the
// selected item's key date) and the row shown inverted.
struct ToDoViewState {
    ToDoList list;
    std::array<PackedDate, kMaxListRows> ToDoRowDate{};
    int PreviousRow = kMaxListRows;  // none
};

// Shows the ToDo list from its first entry on, read afresh when the
// schedule, the day or the settings that shape it have changed since it was
// last read; `all` (Shift held) lists every ToDo item of the file. The list
// views' selection is left alone, so that the ToDo boxes beside other
// views' lists keep theirs.
void RefreshToDoList(Program& program, bool all);

}  // namespace dz
