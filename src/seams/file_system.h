#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dz {

// Which file a name leads to, and who may read it.
struct FileStatus {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint32_t mode = 0;  // the permission bits
    std::uint32_t group = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;  // the last change of the content, in ns since 1970
};

// Whether two looks at a name saw the same content: the same file, not
// written to in between.
inline bool SameVersion(const FileStatus& first, const FileStatus& second)
{
    return first.device == second.device && first.inode == second.inode && first.size == second.size &&
           first.modifiedNs == second.modifiedNs;
}

// What giving a file the permissions of another came to.
enum class AccessTaken {
    Taken,
    Unsupported,  // the file system keeps no permissions (FAT through FUSE)
    Failed,
};

// How the attempt to take a lock ended.
enum class LockState {
    Held,         // this process holds it now
    Busy,         // another open of the lock file holds it
    Unsupported,  // the file system cannot lock, or the lock file cannot be had
};

// An exclusive lock, held until the object is destroyed or the process ends
// in whatever way.
class FileLock {
public:
    virtual ~FileLock() = default;
};

struct LockAttempt {
    LockState state = LockState::Unsupported;
    std::unique_ptr<FileLock> lock;  // while Held
};

// Two names lead to the same file exactly when device and inode agree,
// whatever the paths look like (a second hard link, a linked folder).
inline bool SameFile(const FileStatus& first, const FileStatus& second)
{
    return first.device == second.device && first.inode == second.inode;
}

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
    // Gives the file the permission bits of `like` and, where the owner may
    // choose it, its group.
    virtual AccessTaken TakeAccessOf(const FileStatus& like) = 0;
    // Which file this is and how it stood when asked; nothing when unknown.
    virtual std::optional<FileStatus> Status() { return std::nullopt; }
};

// The file operations the schedule store needs, so that tests can make any
// one of them fail. Paths are UTF-8.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual std::unique_ptr<File> OpenForReading(const std::string& path) = 0;
    // Creates a new file for writing with the permission bits `mode`, less
    // the process's umask. Fails when the name is taken: a file that exists
    // is never opened for writing, so no other name of it can be changed.
    virtual std::unique_ptr<File> CreateNew(const std::string& path, std::uint32_t mode) = 0;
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
    // The file the path leads to, through symbolic links; nothing when there
    // is none.
    virtual std::optional<FileStatus> Status(const std::string& path) = 0;
    // The path with every symbolic link on it followed; nothing when it
    // leads nowhere.
    virtual std::optional<std::string> FinalPath(const std::string& path) = 0;
    // The names in a folder ("" is the current one); empty when it cannot be
    // read.
    virtual std::vector<std::string> FolderNames(const std::string& folder) = 0;
    // Tries once, without waiting, to take an exclusive lock on the file
    // `path`, created empty when missing and never written. The lock
    // belongs to this open of the file, not to its name, so renames beside
    // it do not touch it, and it ends with the process however that ends.
    virtual LockAttempt TryLock(const std::string& path) = 0;
    // Makes the renames and removals inside the folder durable.
    virtual bool SyncFolder(const std::string& folder) = 0;
    virtual void SleepMs(int milliseconds) = 0;
};

// Whether both names lead to one file; false when either leads nowhere.
inline bool SameFileNamed(FileSystem& files, const std::string& first, const std::string& second)
{
    const std::optional<FileStatus> one = files.Status(first);
    const std::optional<FileStatus> other = files.Status(second);
    return one && other && SameFile(*one, *other);
}

}  // namespace dz
