#pragma once

#include "program/shell_state.h"

namespace dz {

// The rules that move the shell from one screen to another, kept apart from
// the window so that a new view adds no special case there.

// The calendar view application key 1 moves on to: three-month, month, week
// and schedule in turn, and three-month after the input screen or ToDo.
int NextCalendarView(int viewMode);

// The command that shows a calendar view (three-month to schedule).
int CommandOfCalendarView(int viewMode);

// The screen the ToDo view goes back to when it is entered now: the one
// before the input screen, the current one, or (from the ToDo view itself)
// the one it already returns to.
int ToDoReturnViewFrom(const ShellState& shell);

}  // namespace dz
