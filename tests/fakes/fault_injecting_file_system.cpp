/*
 * Wraps a real file system so that each call that changes the disk, whether on the file system or
 * on a file it opened, first passes through Step, which counts it and may refuse it. Opened files
 * are wrapped in FaultyFile, which shares the owner's counters, marks its inode dirty on each
 * write and clean after a successful sync. Renames and exchanges onto guarded names are checked
 * against that dirty set. Reads, status queries and listings pass straight through and take no
 * step.
 */
#include "fakes/fault_injecting_file_system.h"

#include <sys/stat.h>

namespace dz {

namespace {

// Files are told apart by inode; a path that cannot be stat'ed gives 0, so all such paths share
// one entry in the dirty set.
ino_t InodeOf(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

}  // namespace

class FaultyFile final : public File {
public:
    // The inode is taken at open, so writes stay tied to this file even after a rename moves it.
    FaultyFile(FaultInjectingFileSystem& owner, std::unique_ptr<File> real, ino_t inode)
        : owner_(owner), real_(std::move(real)), inode_(inode)
    {}

    bool ReadAt(std::uint64_t offset, void* buffer, std::size_t count) override
    {
        // Reads are counted but take no step, so injection never fails them.
        ++owner_.reads;
        return real_->ReadAt(offset, buffer, count);
    }

    bool Append(const void* data, std::size_t count) override
    {
        if (!owner_.Step()) return false;
        // Marked dirty before the real write, so even a failed write leaves the file counted as
        // unsynced.
        owner_.MarkDirty(inode_);
        return real_->Append(data, count);
    }

    bool WriteAt(std::uint64_t offset, const void* data, std::size_t count) override
    {
        if (!owner_.Step()) return false;
        owner_.MarkDirty(inode_);
        return real_->WriteAt(offset, data, count);
    }

    std::int64_t Size() override { return real_->Size(); }

    // A pending reachability failure is used up first; while one is pending the real file is not
    // asked.
    bool Reachable() override { return owner_.TakeReachability() && real_->Reachable(); }

    bool Sync() override
    {
        // Only a sync that passes Step and succeeds on the real file clears the dirty mark.
        if (!owner_.Step() || !real_->Sync()) return false;
        owner_.MarkSynced(inode_);
        return true;
    }

    AccessTaken TakeAccessOf(const FileStatus& like) override
    {
        return owner_.permissionsUnsupported ? AccessTaken::Unsupported : real_->TakeAccessOf(like);
    }

    std::optional<FileStatus> Status() override { return real_->Status(); }

private:
    FaultInjectingFileSystem& owner_;
    std::unique_ptr<File> real_;
    ino_t inode_;
};

std::unique_ptr<File> FaultInjectingFileSystem::OpenForReading(const std::string& path)
{
    ++opensTried;
    // Failed opens still count in opensTried but take no step.
    if (failingOpens > 0) {
        --failingOpens;
        return nullptr;
    }
    return Wrap(real_.OpenForReading(path), path);
}

std::unique_ptr<File> FaultInjectingFileSystem::CreateNew(const std::string& path, std::uint32_t mode)
{
    if (!Step()) return nullptr;
    std::unique_ptr<File> file = Wrap(real_.CreateNew(path, mode), path);
    // A new file is dirty until synced, even with nothing written yet.
    if (file) MarkDirty(InodeOf(path));
    return file;
}

bool FaultInjectingFileSystem::Rename(const std::string& from, const std::string& to)
{
    if (!Step()) return false;
    CheckSynced(from, to);
    return real_.Rename(from, to);
}

bool FaultInjectingFileSystem::Exchange(const std::string& first, const std::string& second)
{
    // The unsupported check comes first, so a refused exchange takes no step number.
    if (exchangeUnsupported || !Step()) return false;
    // Each name receives the other's content, so both directions are checked.
    CheckSynced(first, second);
    CheckSynced(second, first);
    return real_.Exchange(first, second);
}

bool FaultInjectingFileSystem::Link(const std::string& from, const std::string& to)
{
    return !linksUnsupported && Step() && real_.Link(from, to);
}

bool FaultInjectingFileSystem::Remove(const std::string& path) { return Step() && real_.Remove(path); }

bool FaultInjectingFileSystem::Exists(const std::string& path) { return real_.Exists(path); }

std::optional<FileStatus> FaultInjectingFileSystem::Status(const std::string& path) { return real_.Status(path); }

std::optional<std::string> FaultInjectingFileSystem::FinalPath(const std::string& path)
{
    return real_.FinalPath(path);
}

std::vector<std::string> FaultInjectingFileSystem::FolderNames(const std::string& folder)
{
    return real_.FolderNames(folder);
}

LockAttempt FaultInjectingFileSystem::TryLock(const std::string& path)
{
    ++lockAttempts;
    if (busyLocks > 0) {
        --busyLocks;
        return {LockState::Busy, nullptr};
    }
    return real_.TryLock(path);
}

bool FaultInjectingFileSystem::SyncFolder(const std::string& folder) { return Step() && real_.SyncFolder(folder); }

void FaultInjectingFileSystem::SleepMs(int milliseconds) { sleeps.push_back(milliseconds); }

bool FaultInjectingFileSystem::Step()
{
    ++steps;
    switch (fault) {
    case Fault::None: return true;
    // With faultStep 3, FailStep refuses only the third step, while CrashAtStep refuses the third
    // and all later ones; with faultStep 0 FailStep refuses nothing, while CrashAtStep refuses
    // every step.
    case Fault::FailStep: return steps != faultStep;
    case Fault::CrashAtStep: return steps < faultStep;
    }
    return true;
}

bool FaultInjectingFileSystem::TakeReachability()
{
    if (unreachableChecks == 0) return true;
    --unreachableChecks;
    return false;
}

void FaultInjectingFileSystem::CheckSynced(const std::string& from, const std::string& to)
{
    // The source is looked up by the inode at its name before the rename moves it.
    if (guardedNames.contains(to) && dirty_.contains(InodeOf(from))) unsyncedRenames.push_back(from + " -> " + to);
}

std::unique_ptr<File> FaultInjectingFileSystem::Wrap(std::unique_ptr<File> file, const std::string& path)
{
    if (!file) return nullptr;
    return std::make_unique<FaultyFile>(*this, std::move(file), InodeOf(path));
}

}  // namespace dz
