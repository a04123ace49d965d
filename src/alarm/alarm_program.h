#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dz {

class Processes;
class SettingsBackend;
class Ui;

// An alarm text that begins with this character names a program to run.
inline constexpr char16_t kProgramMark = u'|';

// The program an alarm's command text names: the text up to the first
// blank, and the words after it as its arguments.
struct AlarmCommand {
    std::string program;
    std::vector<std::string> arguments;
};

AlarmCommand AlarmCommandOf(std::u16string_view command);

enum class AlarmLaunch {
    Started,   // the program runs
    Failed,    // it could not be started; the user has been told
    Declined,  // the user would not run it: the notice is shown instead
};

// What running an alarm's program reaches.
struct AlarmProgramServices {
    Processes& processes;
    Ui& ui;
    SettingsBackend& settingsBackend;
};

// Runs the program of an alarm text beginning with the mark. Since titles
// also arrive from pasted and imported text, the user is asked before a
// command text runs for the first time; the answer is remembered for that
// exact text.
AlarmLaunch LaunchAlarmProgram(std::u16string_view alarmText, const AlarmProgramServices& services);

}  // namespace dz
