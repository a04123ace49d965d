#pragma once

#include "repeat/item_change.h"

namespace dz {

class Program;
class ViewShell;

// The program state a change of the schedule works on; a committed change
// redraws the current view and schedules the next alarm.
ItemChangeContext ItemChangesOf(Program& program, ViewShell& shell);

}  // namespace dz
