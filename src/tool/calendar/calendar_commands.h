#pragma once

#include "tool/tool_command.h"

namespace dz {

// export-ics FILE OUT.ics [--from Y/M/D] [--to Y/M/D] [--alarms]
int ExportIcsCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err);
// import-ics FILE IN.ics
int ImportIcsCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err);
// sync FILE DIR
int SyncCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err);

// The companion's command line: export-ics, import-ics or sync and their words,
// as duzarodivaz-tool was given them. kToolUsage for anything else; the
// tool shows its usage text then.
int RunCalendarCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace dz
