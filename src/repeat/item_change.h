#pragma once

#include <functional>

namespace dz {

class ChangeRunner;
class ScheduleStore;
class Ui;
class WorkingCopy;
struct ScanRecord;
struct Settings;

// Which records of an item a save or a delete reaches.
enum class Occurrences {
    ThisRecord,  // the one record of the day in question
    All,         // every day of every occurrence
};

// How a save fits in with what its caller does next.
enum class SaveStyle {
    // One of many saves (an import): always on the calling thread and
    // without a redraw, which the caller does once after the last.
    Batch,
    // The user's own change: on the second thread when the Background
    // setting asks for it, else redrawn as soon as it is committed.
    Interactive,
};

// The program state an item's save or delete works on.
//
// A change that goes to the background returns as soon as its run has
// started. From then until the main window's timer has polled the run to
// its end, the runner names the serial of the records being replaced or
// deleted, so that the views leave them out. The runner's Poll commits and
// forgets that serial; the shell, when Poll reports the end, redraws and
// schedules the next alarm, as afterCommit does for a foreground change.
struct ItemChangeContext {
    ScheduleStore& store;
    WorkingCopy& working;
    ChangeRunner& runner;
    ScanRecord& scan;
    const Settings& settings;
    Ui& ui;
    // Redraws the current view and schedules the next alarm.
    std::function<void()> afterCommit;
};

}  // namespace dz
