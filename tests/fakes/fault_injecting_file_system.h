#pragma once

#include "seams/file_system.h"

#include <sys/types.h>
#include <set>
#include <string>
#include <vector>

namespace dz {

// A real file system, usually a temporary folder, that breaks on purpose.
//
// Every step that changes the disk is counted (taking a lock is not): creating a file, each write,
// each sync of a file, a rename, an exchange, a link, a removal and a folder
// sync. The step numbered faultStep either fails alone (FailStep; later
// steps work) or is where the machine "crashes" (CrashAtStep: that step and
// every later one is refused, so the disk stays as it was after the step
// before). Renames into the guarded names must bring content that was
// synced after its last write, else they are listed in unsyncedRenames.
// Besides, opens for reading and reachability checks can fail for a while,
// and links and exchanges can be missing as on file systems without them.
// Not for use from two threads at once.
class FaultInjectingFileSystem final : public FileSystem {
public:
    enum class Fault { None, FailStep, CrashAtStep };

    explicit FaultInjectingFileSystem(FileSystem& real) : real_(real) {}

    std::unique_ptr<File> OpenForReading(const std::string& path) override;
    std::unique_ptr<File> CreateNew(const std::string& path, std::uint32_t mode) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool Exchange(const std::string& first, const std::string& second) override;
    bool Link(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& path) override;
    bool Exists(const std::string& path) override;
    std::optional<FileStatus> Status(const std::string& path) override;
    std::optional<std::string> FinalPath(const std::string& path) override;
    std::vector<std::string> FolderNames(const std::string& folder) override;
    LockAttempt TryLock(const std::string& path) override;
    bool SyncFolder(const std::string& folder) override;
    void SleepMs(int milliseconds) override;

    Fault fault = Fault::None;
    int faultStep = 0;
    // The next this many opens for reading fail.
    int failingOpens = 0;
    // The next this many reachability checks of open files fail.
    int unreachableChecks = 0;
    bool linksUnsupported = false;
    bool exchangeUnsupported = false;
    // Files keep no permission bits, as on a FAT card through FUSE.
    bool permissionsUnsupported = false;
    // The lock is held by someone else for this many more attempts.
    int busyLocks = 0;
    int lockAttempts = 0;
    std::set<std::string> guardedNames;

    int steps = 0;
    int opensTried = 0;
    int reads = 0;  // reads of open files
    std::vector<int> sleeps;
    std::vector<std::string> unsyncedRenames;

private:
    friend class FaultyFile;

    // Counts a step; false when it is to fail.
    bool Step();
    bool TakeReachability();
    void CheckSynced(const std::string& from, const std::string& to);
    void MarkDirty(ino_t inode) { dirty_.insert(inode); }
    void MarkSynced(ino_t inode) { dirty_.erase(inode); }
    std::unique_ptr<File> Wrap(std::unique_ptr<File> file, const std::string& path);

    FileSystem& real_;
    std::set<ino_t> dirty_;
};

}  // namespace dz
