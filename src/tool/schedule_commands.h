#pragma once

#include "tool/tool_command.h"

namespace dz {

// new FILE
int NewCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err);
// check FILE
int CheckCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err);
// list FILE [--from Y/M/D] [--to Y/M/D]
int ListCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err);
// agenda FILE [--date Y/M/D] [--days N] [--secret]
int AgendaCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err);
// next-alarm FILE [--now "Y/M/D H:MM"]
int NextAlarmCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err);
// render VIEW ...: handed to the drawing companion.
int RenderForwardCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err);

}  // namespace dz
