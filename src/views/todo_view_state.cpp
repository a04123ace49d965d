#include "views/todo_view_state.h"

#include "calendar/day_count.h"
#include "views/program.h"

namespace dz {

void RefreshToDoList(Program& program, bool all)
{
    const ToDoRequest request{.today = TodayDate(program.seams.clock),
                              .range = program.settings.ToDoRange,
                              .all = all,
                              .timeSort = program.settings.ToDoTimeSort != 0,
                              .secretMode = program.shell.SecretMode != 0,
                              .busySerial = program.runner.BusySerial()};
    RefreshToDoList({program.store, program.item, program.seams.codePage}, request, program.toDoView.list);
}

}  // namespace dz
