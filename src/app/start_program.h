#pragma once

namespace dz {

// The program's entry: hands the command line to a running instance and
// ends, or becomes the running instance and shows the main window until the
// user ends the program. Returns the exit code.
int StartProgram(int argc, char** argv);

}  // namespace dz
