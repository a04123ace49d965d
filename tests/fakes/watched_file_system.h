#pragma once

#include "seams/file_system.h"

#include <functional>
#include <memory>
#include <string>

namespace dz {

// Passes everything on to another file system, and tells a test about each
// file about to be created, so that it can act at a chosen point of a
// sequence of writes: make that creation fail, or ask a run to stop.
class WatchedFileSystem final : public FileSystem {
public:
    explicit WatchedFileSystem(FileSystem& real) : real_(real) {}

    std::unique_ptr<File> OpenForReading(const std::string& path) override { return real_.OpenForReading(path); }
    std::unique_ptr<File> CreateNew(const std::string& path, std::uint32_t mode) override
    {
        if (beforeCreate) beforeCreate(path);
        return real_.CreateNew(path, mode);
    }
    bool Rename(const std::string& from, const std::string& to) override { return real_.Rename(from, to); }
    bool Exchange(const std::string& first, const std::string& second) override
    {
        return real_.Exchange(first, second);
    }
    bool Link(const std::string& from, const std::string& to) override { return real_.Link(from, to); }
    bool Remove(const std::string& path) override { return real_.Remove(path); }
    bool Exists(const std::string& path) override { return real_.Exists(path); }
    std::optional<FileStatus> Status(const std::string& path) override { return real_.Status(path); }
    std::optional<std::string> FinalPath(const std::string& path) override { return real_.FinalPath(path); }
    std::vector<std::string> FolderNames(const std::string& folder) override { return real_.FolderNames(folder); }
    LockAttempt TryLock(const std::string& path) override { return real_.TryLock(path); }
    bool SyncFolder(const std::string& folder) override { return real_.SyncFolder(folder); }
    void SleepMs(int milliseconds) override { real_.SleepMs(milliseconds); }

    std::function<void(const std::string& path)> beforeCreate;

private:
    FileSystem& real_;
};

}  // namespace dz
