#include "app/information_request.h"

#include <string_view>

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
    "\n"
    "Only one runs per user: a second start hands its command line to the\n"
    "running program and ends. Scripts read and change schedules with\n"
    "duzarodivaz-tool.\n";

}  // namespace

std::optional<int> AnswerInformationRequest(int argc, const char* const* argv, std::ostream& out)
{
    if (argc != 2) return std::nullopt;
    const std::string_view argument = argv[1];
    if (argument == "--help") {
        out << kHelp;
        return 0;
    }
    if (argument == "--version") {
        out << "duzarodivaz " << DZ_VERSION << '\n';
        return 0;
    }
    return std::nullopt;
}

}  // namespace dz
