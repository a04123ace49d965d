#include "store/change_runner.h"

#include "seams/ui.h"
#include "store/working_copy.h"

#include <sys/resource.h>
#include <unistd.h>
#include <utility>

namespace dz {

namespace {

constexpr int kBelowNormal = 5;

// Rewriting whole files would otherwise compete with the window for the
// processor. On Linux the nice value belongs to the calling thread alone.
void LowerThisThreadsPriority()
{
    const auto thread = static_cast<id_t>(gettid());
    setpriority(PRIO_PROCESS, thread, getpriority(PRIO_PROCESS, thread) + kBelowNormal);
}

}  // namespace

ChangeRunner::ChangeRunner(WorkingCopy& working, Ui& ui) : working_(working), ui_(ui) {}

ChangeRunner::~ChangeRunner()
{
    AbortRequested = true;
    WaitForEnd();
}

void ChangeRunner::StartInBackground(Run run, std::uint32_t busySerial)
{
    busySerial_ = busySerial;
    relay_.Reset();
    working_.ReportTo(relay_);
    RunSucceeded = false;
    runEnded_ = false;
    SaveInProgress = true;
    thread_ = std::thread([this, run = std::move(run)] {
        if (!working_.InMemory()) LowerThisThreadsPriority();
        RunSucceeded = run(AbortRequested);
        runEnded_ = true;
    });
}

bool ChangeRunner::RunInForeground(const Run& run)
{
    SaveInProgress = false;
    ui_.SetWaitCursor(true);
    RunSucceeded = run(AbortRequested);
    if (!RunSucceeded) working_.Abandon();
    const bool committed = RunSucceeded && working_.CommitWorkingCopy();
    ui_.SetWaitCursor(false);
    return committed;
}

bool ChangeRunner::Poll()
{
    relay_.ServePending(ui_);
    // A box shown while the run ends or commits can bring the timer back
    // here before this call has finished; the run is then already taken.
    if (!SaveInProgress || !runEnded_ || !thread_.joinable()) return false;
    thread_.join();
    working_.ReportTo(ui_);
    if (RunSucceeded)
        working_.CommitWorkingCopy();
    else
        working_.Abandon();
    busySerial_ = 0;
    SaveInProgress = false;
    return true;
}

void ChangeRunner::WaitForEnd()
{
    if (!thread_.joinable()) return;
    relay_.Decline();
    thread_.join();
    working_.ReportTo(ui_);
    working_.Abandon();
    busySerial_ = 0;
    SaveInProgress = false;
}

bool ChangeRunner::RefusedWhileBusy()
{
    if (!SaveInProgress) return false;
    ui_.Beep(BeepKind::Refusal);
    return true;
}

}  // namespace dz
