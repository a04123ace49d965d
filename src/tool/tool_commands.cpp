/*
 * Runs one command line of duzarodivaz-tool, finding the command by its first word in kCommands.
 * The same table gives the --help text and the short usage listing. --help and --version are
 * answered only when they are the sole word. A --help anywhere after a command name prints that
 * command's usage line instead of running it. When a command returns kToolUsage, its usage line is
 * appended on err, so a command only has to state its reason.
 */
#include "tool/tool_commands.h"

#include "tool/schedule_commands.h"
#include "tool/usage_error.h"

#include <algorithm>
#include <array>

namespace dz {

namespace {

// Every command, in the order the help text lists them.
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
    ToolCommand{"sync", "FILE DIR", SyncHereOrForwardCommand},
    ToolCommand{"render", "month|day|week|todo|three --date Y/M/D FILE OUT.png [--width W --height H] [--zoom PERCENT]",
                RenderForwardCommand},
};

// Starts every usage line, the version line and the help listing.
constexpr std::string_view kProgram = "duzarodivaz-tool";

constexpr std::string_view kHelpHead =
    "Reads and changes Pelrin++ schedules (*.adb) for scripts and backups.\n"
    "\n";

constexpr std::string_view kHelpTail =
    "\n"
    "Dates are written Y/M/D (2001/11/28), times H:MM. add reads one item from\n"
    "standard input, a line per field (表題:Meeting, 開始:9:00, 終了:10:30,\n"
    "期日:2001/11/28, 詳細:週間 2001/11/28 2002/3/31 1 Date 11/28 水 for a\n"
    "repeat); its times are 24-hour whatever the window's time style, and an\n"
    "am or pm after a time still counts (8:15pm is 20:15).\n"
    "\n"
    "Exit status: 0 done, 1 a file that does not read or an operation that\n"
    "failed (one line on standard error saying why), 2 wrong usage.\n"
    "  --help      show this text\n"
    "  --version   show the version\n";

// Lists one usage line per command in table order, on `out`, between the head and tail texts.
int Help(std::ostream& out)
{
    out << "usage: " << kProgram << " COMMAND FILE [ARGUMENTS]\n" << kHelpHead;
    for (const ToolCommand& command : kCommands)
        out << "  " << kProgram << ' ' << command.name << ' ' << command.usage << '\n';
    out << kHelpTail;
    return kToolSuccess;
}

// Without a command the short usage names them all; --help tells the rest.
int ShortUsage(std::ostream& err)
{
    // Goes to err and returns kToolUsage, as wrong usage does.
    err << "usage: " << kProgram << " COMMAND FILE [ARGUMENTS], the COMMAND one of:";
    for (const ToolCommand& command : kCommands) err << ' ' << command.name;
    err << "\n" << kProgram << " --help shows the arguments of each\n";
    return kToolUsage;
}

}  // namespace

int RunToolCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    if (arguments.empty()) {
        UsageError(err, "no command given");
        return ShortUsage(err);
    }
    // "--help" with more words is not taken here: "--help list" reaches the loop, matches no
    // command and is refused as "\"--help\" is not a command".
    if (arguments.size() == 1 && arguments[0] == "--help") return Help(out);
    if (arguments.size() == 1 && arguments[0] == "--version") {
        out << kProgram << ' ' << DZ_VERSION << '\n';
        return kToolSuccess;
    }
    for (const ToolCommand& command : kCommands) {
        if (command.name != arguments[0]) continue;
        // Every word is searched, values included: "find a.adb --help" prints find's usage line
        // instead of searching for the text "--help".
        if (std::ranges::find(arguments, "--help") != arguments.end()) {
            out << "usage: " << kProgram << ' ' << command.name << ' ' << command.usage << '\n';
            return kToolSuccess;
        }
        // The command gets only the words after its name, so arguments[0] there is FILE.
        const int status = command.run(ToolArguments(arguments.begin() + 1, arguments.end()), out, err);
        // Only a usage status adds the usage line; success and failure come back as they are.
        if (status == kToolUsage) err << "usage: " << kProgram << ' ' << command.name << ' ' << command.usage << '\n';
        return status;
    }
    // Unknown first words end in the same short usage as a missing command.
    UsageError(err, Quoted(arguments[0]) + " is not a command");
    return ShortUsage(err);
}

}  // namespace dz
