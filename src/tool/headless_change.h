#pragma once

#include "repeat/item_change.h"
#include "settings/settings.h"
#include "store/change_runner.h"
#include "store/item_record.h"
#include "store/working_copy.h"
#include "tool/headless_store.h"

namespace dz {

// What an item change needs beside an open headless store: the working
// copy, the runner and the default settings. A tool's change always runs on
// the calling thread and is committed before it returns.
struct HeadlessChange {
    explicit HeadlessChange(HeadlessStore& schedule) : schedule(schedule) {}

    HeadlessStore& schedule;
    ScanRecord scan;
    Settings settings;
    WorkingCopy working{schedule.store, scan};
    ChangeRunner runner{working, schedule.ui};
    ItemChangeContext context{schedule.store, working, runner, scan, settings, schedule.ui, [] {}};
};

}  // namespace dz
