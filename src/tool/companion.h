#pragma once

#include "tool/tool_command.h"

#include <string_view>

namespace dz {

// Starts the companion program `name`, which lives beside the tool wherever
// both were put, with `words` as its command line, and waits for it. It
// writes to the tool's own standard output and error; its exit status is
// the command's.
int RunCompanion(std::string_view name, const ToolArguments& words, std::ostream& out, std::ostream& err);

}  // namespace dz
