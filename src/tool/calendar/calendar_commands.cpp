/*
 * Sends the first word to export-ics, import-ics or sync, together with the words after it. No
 * words, or any other first word, gives kToolUsage.
 */
#include "tool/calendar/calendar_commands.h"

namespace dz {

int RunCalendarCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    if (arguments.empty()) return kToolUsage;
    const ToolArguments words(arguments.begin() + 1, arguments.end());
    if (arguments[0] == "export-ics") return ExportIcsCommand(words, out, err);
    if (arguments[0] == "import-ics") return ImportIcsCommand(words, out, err);
    if (arguments[0] == "sync") return SyncCommand(words, out, err);
    return kToolUsage;
}

}  // namespace dz
