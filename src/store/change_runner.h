#pragma once

#include "store/ui_relay.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

namespace dz {

class Ui;
class WorkingCopy;

// Runs the inserts and deletes of a change on a prepared working copy, and
// commits it when they all succeed: on a second thread, which the main
// window's timer polls, or directly under the wait cursor.
//
// While a run is going only that run touches the working copy; the main
// thread reads only the main store and the flags, and it alone commits. The
// run's message boxes wait for the main thread's next Poll.
//
// It is the one owner of "a save is running": from StartInBackground until
// Poll (or WaitForEnd) has seen the run end, every change of the schedule is
// refused and the views leave out the records of the item being rewritten.
class ChangeRunner {
public:
    // The run's inserts and deletes; it stops with false as soon as one
    // fails or abortRequested is set, which it checks after each of them.
    using Run = std::function<bool(const std::atomic<bool>& abortRequested)>;

    ChangeRunner(WorkingCopy& working, Ui& ui);
    ChangeRunner(const ChangeRunner&) = delete;
    ChangeRunner& operator=(const ChangeRunner&) = delete;
    // A run still going is asked to stop and waited for; nothing is committed.
    ~ChangeRunner();

    // Starts the run on a second thread and returns at once; until its end
    // has been seen, `busySerial` names the item whose records it replaces or
    // deletes. Not while SaveInProgress is set.
    void StartInBackground(Run run, std::uint32_t busySerial);
    // Runs and, on success, commits before returning; true when the change
    // has reached the schedule.
    bool RunInForeground(const Run& run);
    // For the main window's timer: never waits. Shows a message box the run
    // is waiting on; when the run has ended, commits it if it succeeded and
    // returns true, so that the caller redraws and schedules the next alarm.
    // Safe to call again from within a box it shows.
    bool Poll();
    // For the window's close, after setting AbortRequested: waits for the
    // run to end, answering its message boxes unseen, and commits nothing.
    void WaitForEnd();

    // True, after the refusal beep, while a background run has not yet been
    // seen to end: the caller must then leave the schedule alone.
    bool RefusedWhileBusy();
    // Whether the records of `serial` belong to the item a background run is
    // rewriting, which the views leave out meanwhile.
    bool IsBusyWith(std::uint32_t serial) const { return SaveInProgress && serial == busySerial_; }
    // The serial of that item; 0 once no run is going.
    std::uint32_t BusySerial() const { return busySerial_; }

    std::atomic<bool> SaveInProgress{false};
    std::atomic<bool> AbortRequested{false};
    std::atomic<bool> RunSucceeded{false};

private:
    WorkingCopy& working_;
    Ui& ui_;
    UiRelay relay_;
    std::thread thread_;
    std::atomic<bool> runEnded_{false};
    // Written and read by the main thread only.
    std::uint32_t busySerial_ = 0;
};

}  // namespace dz
