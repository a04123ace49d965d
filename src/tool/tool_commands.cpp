#include "tool/tool_commands.h"

#include "tool/schedule_commands.h"

#include <array>

namespace dz {

namespace {

// Every command, in the order the usage text lists them.
constexpr std::array kCommands = {
    ToolCommand{"new", "FILE [--force]", NewCommand},
    ToolCommand{"check", "FILE", CheckCommand},
    ToolCommand{"list", "FILE [--from Y/M/D] [--to Y/M/D]", ListCommand},
    ToolCommand{"find", "FILE TEXT [--from Y/M/D]", FindCommand},
    ToolCommand{"agenda", "FILE [--date Y/M/D] [--days N] [--secret]", AgendaCommand},
    ToolCommand{"next-alarm", "FILE [--now \"Y/M/D H:MM\"]", NextAlarmCommand},
    ToolCommand{"add", "FILE [--date Y/M/D] < ITEM-TEXT", AddCommand},
    ToolCommand{"undo", "FILE", UndoCommand},
    ToolCommand{"copy", "FILE DEST", CopyCommand},
    ToolCommand{"export-csv", "FILE OUT.csv [--from Y/M/D] [--to Y/M/D]", ExportCsvCommand},
    ToolCommand{
        "import-csv",
        "FILE IN.csv [--secret original|normal|secret|swap] [--todo original|appointment|todo|swap] [--date Y/M/D]",
        ImportCsvCommand},
    ToolCommand{"export-ics", "FILE OUT.ics [--from Y/M/D] [--to Y/M/D] [--alarms]", ExportIcsForwardCommand},
    ToolCommand{"import-ics", "FILE IN.ics", ImportIcsForwardCommand},
    ToolCommand{"render", "month|day|week|todo|three --date Y/M/D FILE OUT.png [--width W --height H]",
                RenderForwardCommand},
};

int Usage(std::ostream& err)
{
    err << "usage:";
    for (const ToolCommand& command : kCommands) err << "\n  duzarodivaz-tool " << command.name << ' ' << command.usage;
    err << '\n';
    return kToolUsage;
}

}  // namespace

int RunToolCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    if (arguments.empty()) return Usage(err);
    for (const ToolCommand& command : kCommands) {
        if (command.name != arguments[0]) continue;
        const int status = command.run(ToolArguments(arguments.begin() + 1, arguments.end()), out, err);
        return status == kToolUsage ? Usage(err) : status;
    }
    return Usage(err);
}

}  // namespace dz
