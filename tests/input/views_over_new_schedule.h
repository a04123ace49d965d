#pragma once

#include "app/shell_fixture.h"
#include "app/view_setup.h"
#include "store/store_paths.h"

#include <gtest/gtest.h>

#include <memory>

namespace dz {

// A shown window with the program's real views over a new schedule,
// plan.adb in the fixture's folder, which the settings name as the one
// open; the month view is current.
class ViewsOverANewSchedule : public ShellFixture {
protected:
    void OpenWindow()
    {
        program.settings.Background = 0;
        window = MakeWindow();
        InstallViews(*window, program);
        const FolderAndName place = SplitPath(PathOf("plan.adb"));
        program.settings.AppFileDir = place.folder;
        program.settings.AppFileName = place.name;
        ASSERT_TRUE(program.store.OpenStore(PathOf("plan.adb"), OpenMode::New));
        program.shell.ViewMode = kMonthView;
    }

    std::unique_ptr<MainWindow> window;
};

}  // namespace dz
