#pragma once

#include <string>

namespace dz {

// The program file the settings know as ExecuteName, or the running
// program when that names no executable file any more (never set, or the
// program was moved or reinstalled), so that icons and wake-ups keep
// working.
std::u16string ProgramFileOf(const std::u16string& executeName, const std::u16string& runningProgram);

}  // namespace dz
