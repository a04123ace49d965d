/*
 * Keeps the user's run-or-not answers in a map keyed by exact command text and stores them as one
 * text value of the settings key. Load rebuilds the map line by line and skips lines that are
 * damaged; Save writes the whole map again in key order. Answer and Remember only touch the map,
 * so a new answer persists only after Save.
 */
#include "alarm/program_answers.h"

#include "platform/settings_backend.h"

namespace dz {

namespace {

// Stored as one text: a line per command, "1" (run) or "0" (do not) and
// then the command, with backslashes and line breaks escaped.
constexpr std::string_view kValueName = "AlarmProgramAnswers";

// A backslash becomes two backslashes and a line break becomes backslash and n, so no command can
// end its stored line early.
std::u16string Escaped(const std::u16string& command)
{
    std::u16string text;
    for (const char16_t c : command) {
        if (c == u'\\')
            text += u"\\\\";
        else if (c == u'\n')
            text += u"\\n";
        else
            text += c;
    }
    return text;
}

// Nothing when the escapes are broken.
std::optional<std::u16string> UnescapedCommand(std::u16string_view text)
{
    std::u16string command;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\') {
            command += text[i];
            continue;
        }
        // A lone backslash at the end, or a backslash before anything but another backslash or n,
        // makes the line unusable, and Load drops it.
        if (++i == text.size()) return std::nullopt;
        if (text[i] == u'\\')
            command += u'\\';
        else if (text[i] == u'n')
            command += u'\n';
        else
            return std::nullopt;
    }
    return command;
}

}  // namespace

ProgramAnswers ProgramAnswers::Load(SettingsBackend& backend)
{
    ProgramAnswers answers;
    std::u16string stored;
    const bool opened = backend.OpenKey();
    const bool read =
        opened && backend.KindOf(kValueName) == StoredKind::String && backend.ReadString(kValueName, stored);
    if (opened) backend.CloseKey();
    if (!read) return answers;
    std::u16string_view rest = stored;
    while (!rest.empty()) {
        // find gives npos when no line break is left, so the min makes the last line run to the
        // end; remove_prefix then drops the break too, or only the rest when there is none.
        const std::size_t end = std::min(rest.find(u'\n'), rest.size());
        const std::u16string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (line.empty() || (line[0] != u'0' && line[0] != u'1')) continue;
        if (const std::optional<std::u16string> command = UnescapedCommand(line.substr(1)))
            answers.Remember(*command, line[0] == u'1');
    }
    return answers;
}

bool ProgramAnswers::Save(SettingsBackend& backend) const
{
    std::u16string stored;
    for (const auto& [command, run] : answers_) stored += (run ? u"1" : u"0") + Escaped(command) + u"\n";
    if (!backend.OpenKey()) return false;
    const bool written = backend.WriteString(kValueName, stored);
    return backend.CloseKey() && written;
}

std::optional<bool> ProgramAnswers::Answer(const std::u16string& command) const
{
    const auto found = answers_.find(command);
    if (found == answers_.end()) return std::nullopt;
    return found->second;
}

void ProgramAnswers::Remember(const std::u16string& command, bool run) { answers_[command] = run; }

}  // namespace dz
