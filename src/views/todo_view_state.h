#pragma once

#include "calendar/packed_date.h"
#include "day_list/todo_list.h"
#include "views/list_view_state.h"

#include <array>

namespace dz {

// What the ToDo view keeps between draws besides the list views' shared
// rows and selection: its list, the due date of each shown row (the
// selected item's key date) and the row shown inverted.
struct ToDoViewState {
    ToDoList list;
    std::array<PackedDate, kMaxListRows> ToDoRowDate{};
    int PreviousRow = kMaxListRows;  // none
};

}  // namespace dz
