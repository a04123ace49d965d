#pragma once

#include "tool/tool_command.h"

namespace dz {

// Runs one command line of the tool (without the program name).
int RunToolCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace dz
