#pragma once

#include "calendar/calendar_grid.h"
#include "program/screen_metrics.h"
#include "program/shell_state.h"
#include "seams/clipboard.h"
#include "seams/clock.h"
#include "seams/code_page.h"
#include "seams/file_dialogs.h"
#include "seams/file_system.h"
#include "seams/settings_backend.h"
#include "seams/ui.h"
#include "settings/settings.h"
#include "store/change_runner.h"
#include "store/item_record.h"
#include "store/schedule_store.h"
#include "store/working_copy.h"

#include <string>

namespace dz {

// The outside world as the program reaches it. main() passes the real
// implementations; tests pass fakes.
struct ProgramSeams {
    Clock& clock;
    Ui& ui;
    SettingsBackend& settingsBackend;
    const CodePage& codePage;
    FileSystem& files;
    FileDialogs& fileDialogs;
    Clipboard& clipboard;
};

// All program-wide state lives here, created afresh by main() and by every
// test, so that nothing leaks from one run into another. The views' Program
// adds what they draw with.
class ProgramState {
public:
    explicit ProgramState(ProgramSeams seams) : seams(seams) {}
    ProgramState(const ProgramState&) = delete;
    ProgramState& operator=(const ProgramState&) = delete;

    ProgramSeams seams;
    Settings settings;
    // The command line the program was started with; emptied once the main
    // window's timer has acted on it.
    std::u16string commandLine;

    ShellState shell;
    ScreenMetrics screen;
    CalendarGrid grid;

    // The current item, which the main store reads into and writes from
    // (see ItemRecord for who may write it when), and the smaller record
    // the working copy's runs read through.
    ItemRecord item;
    ScanRecord scan;
    ScheduleStore store{StoreServices{seams.files, seams.ui, seams.fileDialogs}, BoundRecord(item, seams.codePage),
                        settings.AppFileDir, settings.AppFileName};
    WorkingCopy working{store, scan};
    // Runs every change of the schedule and alone knows whether one is
    // still going in the background.
    ChangeRunner runner{working, seams.ui};
};

}  // namespace dz
