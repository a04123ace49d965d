#pragma once

#include "program/command_state_table.h"

namespace dz {

class Program;
class View;

// Whether there is text to paste. Reading the clipboard may wait for the
// program that owns it, so the window asks only when it has reason to.
bool ClipboardHoldsText(const Program& program);

// What the command states depend on now; `current` is the view of the
// current ViewMode, if one is installed, and `memoShown` whether the input
// screen shows a memo.
CommandContext CommandContextOf(const Program& program, const View* current, bool copyBufferSet, bool memoShown);

}  // namespace dz
