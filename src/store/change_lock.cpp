#include "store/change_lock.h"

namespace dz {

// A schedule whose own name is no link keeps the folder as the user wrote
// it, so that messages name the path the user knows.
RelatedPaths TargetPathsOf(FileSystem& files, const RelatedPaths& named)
{
    const std::optional<std::string> final = files.FinalPath(OnDisk(named.schedule));
    if (!final) return named;
    const std::optional<std::string> folder = files.FinalPath(named.folder.empty() ? "." : OnDisk(named.folder));
    if (folder && *folder + "/" + OnDisk(named.name) == *final) return named;
    const FolderAndName split = SplitPath(Utf8ToUtf16(*final));
    return RelatedPathsOf(split.folder, split.name);
}

LockAttempt TakeChangeLock(FileSystem& files, const RelatedPaths& paths, const std::function<void()>& onWait)
{
    const std::string lock = OnDisk(paths.lock);
    LockAttempt attempt = files.TryLock(lock);
    for (int waited = 0; attempt.state == LockState::Busy && waited < kLockWaitMs; waited += kLockPollMs) {
        if (waited == 0 && onWait) onWait();
        files.SleepMs(kLockPollMs);
        attempt = files.TryLock(lock);
    }
    return attempt;
}

}  // namespace dz
