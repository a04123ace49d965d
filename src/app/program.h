#pragma once

#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/settings_backend.h"
#include "platform/ui.h"
#include "settings/settings.h"

#include <string>

namespace dz {

// The outside world as the program reaches it. main() passes the real
// implementations; tests pass fakes.
struct ProgramSeams {
    Clock& clock;
    Ui& ui;
    SettingsBackend& settingsBackend;
    const CodePage& codePage;
};

// All program-wide state lives here, created afresh by main() and by every
// test, so that nothing leaks from one run into another.
class Program {
public:
    explicit Program(ProgramSeams seams) : seams(seams) {}

    ProgramSeams seams;
    Settings settings;
    // The command line the program was started with; emptied once the main
    // window's timer has acted on it.
    std::u16string commandLine;
};

}  // namespace dz
