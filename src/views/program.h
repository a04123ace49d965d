#pragma once

#include "program/program.h"
#include "views/draw_kit.h"
#include "views/list_view_state.h"
#include "views/surface.h"
#include "views/todo_view_state.h"

#include <optional>

namespace dz {

// The program as the views and the main window see it: the program-wide
// state, and what the views draw with and keep between draws.
class Program : public ProgramState {
public:
    using ProgramState::ProgramState;

    // The list views' rows and selection, and the day lists they show.
    ListViewState listView;
    DayLists dayLists;
    ToDoViewState toDoView;

    // Every view draws into the back buffer with the drawing kit; painting
    // the window only copies the buffer.
    DrawKit kit{settings};
    std::optional<Surface> backBuffer;
};

}  // namespace dz
