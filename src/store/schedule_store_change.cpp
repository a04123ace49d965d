/*
 * Guards changes to the open schedule with the change lock, tells when the file under the
 * schedule's name was replaced by comparing its status with the one kept at open, and exchanges
 * the schedule with its previous version. SwapWhileLocked assumes BeginChange succeeded;
 * SwapWithPrevious pairs the two and ends the change on every path. ReplacedOnDisk depends on the
 * status that OpenExisting records.
 */
#include "seams/file_system.h"
#include "store/change_lock.h"
#include "store/schedule_replacement.h"
#include "store/schedule_store.h"
#include "store/store_error.h"
#include "store/working_files.h"

namespace dz {

bool ScheduleStore::BeginChange()
{
    // A change still begun lets go of its lock first, so the store never holds two.
    EndChange();
    const RelatedPaths target = TargetPathsOf(*files_, Paths());
    LockAttempt attempt = TakeChangeLock(*files_, target, lockWaitNotice_);
    // Only Busy is refused; any other state goes on with whatever lock the attempt holds.
    if (attempt.state == LockState::Busy) {
        StoreError(*ui_, target.schedule, StoreMessage::InUse, StoreCaption::TempFile);
        return false;
    }
    changeLock_ = std::move(attempt.lock);
    changeBegun_ = true;
    // Leftovers are removed only once the lock is held, so no other program's change is under way
    // beside them.
    RemoveLeftovers(*files_, target);
    // A failed reopen lets go of the lock at once, so a refused change never leaves it held.
    if (ReplacedOnDisk() && !OpenExisting(Paths().schedule)) {
        EndChange();
        return false;
    }
    return true;
}

void ScheduleStore::EndChange()
{
    changeLock_.reset();
    changeBegun_ = false;
}

bool ScheduleStore::ReplacedOnDisk()
{
    // A file whose status cannot be read now, or was not recorded at open, never counts as
    // replaced.
    if (!IsOpen() || !openedVersion_) return false;
    const std::optional<FileStatus> now = files_->Status(OnDisk(Paths().schedule));
    return now && !SameVersion(*now, *openedVersion_);
}

bool ScheduleStore::ReopenIfReplaced()
{
    if (!ReplacedOnDisk()) return false;
    // OpenExisting may close the store when the replacement's head or index cannot be read, which
    // is why the version is taken again only while it stays open.
    if (OpenExisting(Paths().schedule)) return true;
    // Not asked again about this file until it changes once more.
    if (IsOpen()) openedVersion_ = files_->Status(OnDisk(Paths().schedule));
    return false;
}

bool ScheduleStore::SwapWithPrevious()
{
    if (!BeginChange()) return false;
    const bool swapped = SwapWhileLocked();
    EndChange();
    return swapped;
}

bool ScheduleStore::SwapWhileLocked()
{
    const RelatedPaths target = TargetPathsOf(*files_, Paths());
    // The previous version is loaded only to prove it reads as a schedule; the file is dropped
    // again and the open schedule is untouched on failure.
    if (!FindPrevious(target) || !LoadSchedule(target.previous, LoadFailure::KeepsOpen)) return false;
    // From here the store stays closed when the exchange or the reopen fails.
    CloseStore();
    return ExchangeWithPrevious(*files_, target) && OpenStore(Paths().schedule, OpenMode::Open);
}

// A schedule last changed by an earlier version of the program has its
// previous version under the former name, which the first 戻す takes over.
bool ScheduleStore::FindPrevious(const RelatedPaths& target)
{
    const std::string previous = OnDisk(target.previous);
    if (files_->Exists(previous)) return true;
    // An empty formerPrevious means there is no former name to look for.
    if (target.formerPrevious.empty() || !files_->Exists(OnDisk(target.formerPrevious))) return false;
    // The former file must read as a schedule before it is renamed.
    return LoadSchedule(target.formerPrevious, LoadFailure::KeepsOpen) &&
           files_->Rename(OnDisk(target.formerPrevious), previous);
}

}  // namespace dz
