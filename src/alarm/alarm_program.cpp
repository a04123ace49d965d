/*
 * Runs the program named by an alarm text, with the user's permission. Permission is looked up,
 * and otherwise asked for, through answers loaded from and saved to the settings backend on each
 * call. The command text is then split into program and arguments for the process starter.
 */
#include "alarm/alarm_program.h"

#include "alarm/program_answers.h"
#include "calendar/unicode_text.h"
#include "seams/processes.h"
#include "seams/ui.h"

#include <optional>

namespace dz {

namespace {

constexpr std::u16string_view kAskSuffix = u" を実行しますか?";
constexpr std::u16string_view kCantExecute = u"Can't Execute ";
constexpr std::u16string_view kAlarmExecuteCaption = u"Alarm Execute";

// A remembered answer is returned without asking; otherwise the Yes/No answer is stored for that
// exact text, whether it is yes or no.
bool UserAllows(const std::u16string& command, const AlarmProgramServices& services)
{
    ProgramAnswers answers = ProgramAnswers::Load(services.settingsBackend);
    if (const std::optional<bool> known = answers.Answer(command)) return *known;
    const bool run = services.ui.MessageBox(command + std::u16string(kAskSuffix), kAlarmExecuteCaption,
                                            MessageButtons::YesNo, MessageIcon::Question) == MessageAnswer::Yes;
    answers.Remember(command, run);
    answers.Save(services.settingsBackend);
    return run;
}

}  // namespace

// Splits on blanks only, with no quoting, so an argument cannot hold a blank: "prog  a b" gives
// program "prog" and the arguments "a" and "b".
AlarmCommand AlarmCommandOf(std::u16string_view command)
{
    AlarmCommand parsed;
    const std::size_t blank = std::min(command.find(u' '), command.size());
    parsed.program = Utf16ToUtf8(command.substr(0, blank));
    std::u16string_view rest = command.substr(blank);
    while (!rest.empty()) {
        const std::size_t start = rest.find_first_not_of(u' ');
        // Trailing blanks end the loop without adding an empty argument.
        if (start == std::u16string_view::npos) break;
        rest.remove_prefix(start);
        const std::size_t end = std::min(rest.find(u' '), rest.size());
        parsed.arguments.push_back(Utf16ToUtf8(rest.substr(0, end)));
        rest.remove_prefix(end);
    }
    return parsed;
}

AlarmLaunch LaunchAlarmProgram(std::u16string_view alarmText, const AlarmProgramServices& services)
{
    // Drops the first character, the mark that sent the text here; an empty text stays empty.
    const std::u16string command(alarmText.substr(alarmText.empty() ? 0 : 1));
    if (!UserAllows(command, services)) return AlarmLaunch::Declined;
    const AlarmCommand parsed = AlarmCommandOf(command);
    if (services.processes.Start(parsed.program, parsed.arguments)) return AlarmLaunch::Started;
    // The user is shown the full command text that failed, and the notice is not shown.
    std::u16string message(kCantExecute);
    message += command;
    services.ui.MessageBox(message, kAlarmExecuteCaption, MessageButtons::Ok);
    return AlarmLaunch::Failed;
}

}  // namespace dz
