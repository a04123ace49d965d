#pragma once

#include "program/program.h"

namespace dz {

// While a background save runs, a change of the schedule is refused with a
// beep. True when it was refused.
inline bool RefusedWhileSaving(Program& program)
{
    if (!program.runner.SaveInProgress) return false;
    program.seams.ui.Beep(BeepKind::Refusal);
    return true;
}

}  // namespace dz
