#include "alarm/program_answers.h"

#include "alarm/escaped_line.h"
#include "alarm/own_value.h"

namespace dz {

namespace {

// Stored as one text: a line per command, "1" (run) or "0" (do not) and
// then the command, with backslashes and line breaks escaped.
constexpr std::string_view kValueName = "AlarmProgramAnswers";

}  // namespace

ProgramAnswers ProgramAnswers::Load(SettingsBackend& backend)
{
    ProgramAnswers answers;
    const std::optional<std::u16string> stored = ReadOwnValue(backend, kValueName);
    if (!stored) return answers;
    ForEachLine(*stored, [&answers](std::u16string_view line) {
        if (line.empty() || (line[0] != u'0' && line[0] != u'1')) return;
        if (const std::optional<std::u16string> command = UnescapedLine(line.substr(1)))
            answers.Remember(*command, line[0] == u'1');
    });
    return answers;
}

bool ProgramAnswers::Save(SettingsBackend& backend) const
{
    std::u16string stored;
    for (const auto& [command, run] : answers_) stored += (run ? u"1" : u"0") + EscapedLine(command) + u"\n";
    return WriteOwnValue(backend, kValueName, stored);
}

std::optional<bool> ProgramAnswers::Answer(const std::u16string& command) const
{
    const auto found = answers_.find(command);
    if (found == answers_.end()) return std::nullopt;
    return found->second;
}

void ProgramAnswers::Remember(const std::u16string& command, bool run) { answers_[command] = run; }

}  // namespace dz
