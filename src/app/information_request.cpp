/*
 * Checks the command line before anything starts: it answers help and version requests and rejects
 * unknown dash options. Qt's own options pass through so that QApplication can take them.
 */
#include "app/information_request.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace dz {

namespace {

constexpr std::string_view kHelp =
    "Usage: duzarodivaz [SCHEDULE.adb | AppRunAtTime | Update]\n"
    "Pelrin++, a personal scheduler: appointments, ToDo and memo items in a\n"
    "schedule file, shown in calendar views.\n"
    "\n"
    "  SCHEDULE.adb   open this schedule instead of the last one\n"
    "  AppRunAtTime   show the alarm that is due (the wake-up timer's call)\n"
    "  Update         take back the last change of the schedule\n"
    "  --help         show this text\n"
    "  --version      show the version\n"
    "  and Qt's own options, such as -platform offscreen or -style fusion\n"
    "\n"
    "Only one runs per user: a second start hands its command line to the\n"
    "running program and ends. Scripts read and change schedules with\n"
    "duzarodivaz-tool.\n";

// Qt's own options, which QApplication takes out of the command line
// (written with one dash or two, a value after a blank or an "=").
constexpr std::array<std::string_view, 22> kQtOptions = {
    "platform",      "platformpluginpath",
    "platformtheme", "plugin",
    "qmljsdebugger", "qwindowgeometry",
    "qwindowicon",   "qwindowtitle",
    "reverse",       "session",
    "style",         "stylesheet",
    "widgetcount",   "display",
    "geometry",      "title",
    "name",          "visual",
    "ncols",         "cmap",
    "nograb",        "dograb",
};

// Strips every leading dash and any "=value", so "--style=fusion" and "-style" both compare as
// "style". A value written after a blank is a separate argument without a dash, which the caller
// passes over.
bool IsQtOption(std::string_view argument)
{
    // For "-" or "--" find_first_not_of gives npos; min turns that into the whole size, which
    // leaves an empty name that matches nothing.
    argument.remove_prefix(std::min(argument.find_first_not_of('-'), argument.size()));
    argument = argument.substr(0, argument.find('='));
    return std::ranges::find(kQtOptions, argument) != kQtOptions.end();
}

}  // namespace

std::optional<int> AnswerInformationRequest(int argc, const char* const* argv, std::ostream& out, std::ostream& err)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    // --help wins over --version and over unknown options, wherever it stands.
    if (std::ranges::find(arguments, "--help") != arguments.end()) {
        out << kHelp;
        return 0;
    }
    if (std::ranges::find(arguments, "--version") != arguments.end()) {
        out << "duzarodivaz " << DZ_VERSION << '\n';
        return 0;
    }
    // A mistyped option would otherwise open the window as if it were a
    // schedule's name or nothing at all.
    for (const std::string_view argument : arguments) {
        // Arguments without a dash, such as a schedule path or AppRunAtTime, are left for the
        // program; only the first unknown option is reported.
        if (!argument.starts_with('-') || IsQtOption(argument)) continue;
        err << "duzarodivaz: \"" << argument << "\" is not an option; duzarodivaz --help shows the command line\n";
        return 2;
    }
    return std::nullopt;
}

}  // namespace dz
