#pragma once

namespace dz {

class Program;

// Opens the schedule a start begins with: the .adb file the command line
// names, else the remembered one. A named file becomes the remembered
// schedule only once it has opened; when it does not (the store shows why),
// the remembered one opens as usual. A schedule that opens shows the month
// view; a remembered one that does not is forgotten.
void OpenStartingSchedule(Program& program);

}  // namespace dz
