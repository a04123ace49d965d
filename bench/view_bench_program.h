#pragma once

// The program of a view benchmark: an offscreen Qt application and the
// whole program over a sample schedule on disk, opened as the window would.

#include "platform/system_clock.h"
#include "program/program.h"
#include "schedule_on_disk.h"
#include "tool/headless_seams.h"

#include <QGuiApplication>

#include <cstdlib>

namespace dz::bench {

// Sets the offscreen platform before the application exists.
inline int OffscreenArgc()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return 1;
}

class ViewBenchProgram {
public:
    // `schedule` must already hold the sample; this opens it for the views.
    explicit ViewBenchProgram(ScheduleOnDisk& schedule) : schedule_(schedule)
    {
        program.settings.AppFileDir = schedule.folder;
        program.settings.AppFileName = schedule.name;
        Require(program.store.OpenStore(schedule.Paths().schedule, OpenMode::Open), "open the schedule");
    }

    // Whether nothing was said to the user: a message box in a measured
    // draw means it measured an error path.
    bool Quiet() const { return schedule_.ui.boxes == 0; }

private:
    int argc_ = OffscreenArgc();
    char name_[16] = "view_bench";
    char* argv_[2] = {name_, nullptr};
    QGuiApplication application_{argc_, argv_};
    ScheduleOnDisk& schedule_;
    SystemClock clock_;
    NoSettingsBackend settingsBackend_;
    NoClipboard clipboard_;

public:
    Program program{{clock_, schedule_.ui, settingsBackend_, schedule_.codePage, schedule_.files, schedule_.dialogs,
                     clipboard_}};
};

}  // namespace dz::bench
