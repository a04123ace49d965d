#include "program/view_modes.h"

#include "program/command_ids.h"

#include <array>

namespace dz {

int NextCalendarView(int viewMode)
{
    return viewMode >= kThreeMonthView && viewMode < kScheduleView ? viewMode + 1 : kThreeMonthView;
}

int CommandOfCalendarView(int viewMode)
{
    static constexpr std::array<int, 4> kCommands = {cmd::ThreeMonthView, cmd::MonthView, cmd::WeekView,
                                                     cmd::ScheduleView};
    // The view mode is the table index, and at() throws std::out_of_range for an index past 3.
    return kCommands.at(static_cast<std::size_t>(viewMode));
}

int ToDoReturnViewFrom(const ShellState& shell)
{
    if (shell.ViewMode == kInputScreen) return shell.PreviousView;
    if (shell.ViewMode == kToDoView) return shell.ToDoReturnView;
    return shell.ViewMode;
}

}  // namespace dz
