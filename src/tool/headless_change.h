#pragma once

#include "repeat/item_change.h"
#include "store/change_runner.h"
#include "store/working_copy.h"
#include "tool/headless_store.h"
#include "tool/tool_settings.h"

namespace dz {

// A schedule without a screen that can also be changed, as the program
// changes it: through the working copy, committed in one step, with the
// previous version kept for 戻す. Changes run on the calling thread.
struct HeadlessChange {
    HeadlessStore schedule;
    Settings settings = ToolSettings();
    ScanRecord scan;
    WorkingCopy working{schedule.store, scan};
    ChangeRunner runner{working, schedule.ui};
    ItemChangeContext context{schedule.store, working, runner, scan, settings, schedule.ui, [] {}};
};

}  // namespace dz
