#pragma once

#include "seams/file_system.h"
#include "store/store_paths.h"

#include <functional>

namespace dz {

// One program at a time changes a schedule: every change holds the lock of
// the schedule's lock file from reading what it changes to its last rename.
// Readers take no lock; every file they can see is whole.

// How long a change waits for another program's change to end, and how
// often it looks.
inline constexpr int kLockWaitMs = 5000;
inline constexpr int kLockPollMs = 50;

// The paths a change works on: those of the file the schedule's name leads
// to through symbolic links, so that the file a link names is changed and
// the link stays, and every name of the schedule shares one lock.
RelatedPaths TargetPathsOf(FileSystem& files, const RelatedPaths& named);

// Takes the lock of the schedule at `paths`, looking again for a while
// when another program holds it; `onWait` is told once, before the first
// wait. Busy when the other program held on; Unsupported where the file
// system cannot lock, and the change then goes ahead without it.
LockAttempt TakeChangeLock(FileSystem& files, const RelatedPaths& paths, const std::function<void()>& onWait);

}  // namespace dz
