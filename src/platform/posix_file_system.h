/*
 * Declares PosixFileSystem, the FileSystem seam carried out with POSIX calls plus Linux's
 * renameat2 and open-file-description locks. It holds no state, so one object serves every caller
 * and each call stands on its own.
 */
#pragma once

#include "seams/file_system.h"

namespace dz {

class PosixFileSystem final : public FileSystem {
public:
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
};

}  // namespace dz
