#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace dz {

// An open file. Reads are positioned and must arrive in full; writes append.
class File {
public:
    virtual ~File() = default;
    virtual bool ReadAt(std::uint64_t offset, void* buffer, std::size_t count) = 0;
    virtual bool Append(const void* data, std::size_t count) = 0;
    virtual bool WriteAt(std::uint64_t offset, const void* data, std::size_t count) = 0;
    // The size, or -1 when the file can no longer be reached.
    virtual std::int64_t Size() = 0;
    // Whether the file is still reachable (a removed card makes it fail).
    virtual bool Reachable() = 0;
    // Forces the written bytes to the disk.
    virtual bool Sync() = 0;
};

// The file operations the schedule store needs, so that tests can make any
// one of them fail. Paths are UTF-8.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual std::unique_ptr<File> OpenForReading(const std::string& path) = 0;
    // Creates the file, replacing one of that name, for writing.
    virtual std::unique_ptr<File> Create(const std::string& path) = 0;
    // Replaces `to` by `from` in one step.
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    // Swaps the files behind two existing names in one step, so that neither
    // name is ever without a file. Fails, changing nothing, where the file
    // system cannot do that.
    virtual bool Exchange(const std::string& /*first*/, const std::string& /*second*/) { return false; }
    // A second name for the same file; fails where the file system has no
    // hard links.
    virtual bool Link(const std::string& from, const std::string& to) = 0;
    // Removing a file that does not exist succeeds.
    virtual bool Remove(const std::string& path) = 0;
    virtual bool Exists(const std::string& path) = 0;
    // Whether both names lead to one file (the same device and inode);
    // false when either cannot be reached.
    virtual bool SameFile(const std::string& first, const std::string& second) = 0;
    // Makes the renames and removals inside the folder durable.
    virtual bool SyncFolder(const std::string& folder) = 0;
    virtual void SleepMs(int milliseconds) = 0;
};

}  // namespace dz
