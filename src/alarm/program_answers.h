#pragma once

#include <map>
#include <optional>
#include <string>

namespace dz {

class SettingsBackend;

// The user's answers to "run this program?", one per exact command text,
// kept with the settings so that each command is asked about only once.
class ProgramAnswers {
public:
    // The answers stored so far; none when nothing could be read.
    static ProgramAnswers Load(SettingsBackend& backend);
    // Writes the answers at once, so that a program started by a wake-up
    // keeps them even if it is never closed in order.
    bool Save(SettingsBackend& backend) const;

    std::optional<bool> Answer(const std::u16string& command) const;
    void Remember(const std::u16string& command, bool run);

private:
    std::map<std::u16string, bool> answers_;
};

}  // namespace dz
