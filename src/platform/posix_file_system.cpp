/*
 * Carries out the FileSystem seam with POSIX calls and two Linux ones. Each opened file is a
 * PosixFile owning its descriptor through OwnedFd, so dropping the returned pointer closes it; a
 * lock likewise lives in a PosixLock whose descriptor holds an open-file-description lock until it
 * is destroyed. Every descriptor is opened with O_CLOEXEC, so programs started by the process do
 * not inherit files or locks. Path operations report failure as false, null or an empty optional.
 */
#include "platform/posix_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace dz {

namespace {

constexpr std::int64_t kNsPerSecond = 1'000'000'000;

// Keeps the permission and set-ID/sticky bits of st_mode, dropping the file type, and folds the
// modification time into nanoseconds: 5 s and 250 ns give 5,000,000,250.
FileStatus StatusOf(const struct stat& info)
{
    return FileStatus{static_cast<std::uint64_t>(info.st_dev),
                      static_cast<std::uint64_t>(info.st_ino),
                      static_cast<std::uint32_t>(info.st_mode & 07777),
                      static_cast<std::uint32_t>(info.st_gid),
                      static_cast<std::uint64_t>(info.st_size),
                      static_cast<std::int64_t>(info.st_mtim.tv_sec) * kNsPerSecond + info.st_mtim.tv_nsec};
}

// A FAT card through FUSE, for one, has no permission bits to set.
bool KeepsNoPermissions(int error) { return error == ENOSYS || error == EOPNOTSUPP || error == ENOTSUP; }

// Closes its descriptor when it goes.
class OwnedFd {
public:
    // Takes ownership; the destructor closes unconditionally, and Adopt and TryLock pass only
    // descriptors that opened.
    explicit OwnedFd(int fd) : fd_(fd) {}
    ~OwnedFd() { close(fd_); }
    OwnedFd(const OwnedFd&) = delete;
    OwnedFd& operator=(const OwnedFd&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

class PosixFile final : public File {
public:
    explicit PosixFile(int fd) : fd_(fd) {}

    // pread may return fewer bytes than asked, so it loops until all arrive; an interrupted call
    // is retried, and end of file or an error returns false with the buffer partly filled. The
    // descriptor's offset is never moved.
    bool ReadAt(std::uint64_t offset, void* buffer, std::size_t count) override
    {
        auto* bytes = static_cast<char*>(buffer);
        while (count > 0) {
            const ssize_t got = pread(fd_.Get(), bytes, count, static_cast<off_t>(offset));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return false;
            bytes += got;
            offset += static_cast<std::uint64_t>(got);
            count -= static_cast<std::size_t>(got);
        }
        return true;
    }

    // The end is measured once, then written with pwrite; the descriptor's own offset does not
    // decide where the bytes go.
    bool Append(const void* data, std::size_t count) override
    {
        const off_t end = lseek(fd_.Get(), 0, SEEK_END);
        return end >= 0 && WriteAt(static_cast<std::uint64_t>(end), data, count);
    }

    // As in ReadAt: short writes continue where they stopped, and a zero-byte write or an error
    // ends with false.
    bool WriteAt(std::uint64_t offset, const void* data, std::size_t count) override
    {
        const auto* bytes = static_cast<const char*>(data);
        while (count > 0) {
            const ssize_t put = pwrite(fd_.Get(), bytes, count, static_cast<off_t>(offset));
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0) return false;
            bytes += put;
            offset += static_cast<std::uint64_t>(put);
            count -= static_cast<std::size_t>(put);
        }
        return true;
    }

    // -1 when fstat fails.
    std::int64_t Size() override
    {
        struct stat info {};
        return fstat(fd_.Get(), &info) == 0 ? static_cast<std::int64_t>(info.st_size) : -1;
    }

    bool Reachable() override
    {
        struct stat info {};
        return fstat(fd_.Get(), &info) == 0;
    }

    bool Sync() override { return fsync(fd_.Get()) == 0; }

    // The group first: changing it may clear the set-group-ID bit, which the
    // mode then sets again. A group the owner may not give is left as it is.
    AccessTaken TakeAccessOf(const FileStatus& like) override
    {
        // An owner of -1 leaves the owner as it is; the result is ignored, so a refused group does
        // not stop the mode from being set.
        [[maybe_unused]] const int ignored = fchown(fd_.Get(), static_cast<uid_t>(-1), static_cast<gid_t>(like.group));
        // Only fchmod's errno chooses between Unsupported and Failed.
        if (fchmod(fd_.Get(), static_cast<mode_t>(like.mode & 07777)) == 0) return AccessTaken::Taken;
        return KeepsNoPermissions(errno) ? AccessTaken::Unsupported : AccessTaken::Failed;
    }

    std::optional<FileStatus> Status() override
    {
        struct stat info {};
        if (fstat(fd_.Get(), &info) != 0) return std::nullopt;
        return StatusOf(info);
    }

private:
    OwnedFd fd_;
};

// The lock lasts as long as its open file description.
class PosixLock final : public FileLock {
public:
    explicit PosixLock(int fd) : fd_(fd) {}

private:
    OwnedFd fd_;
};

std::unique_ptr<File> Adopt(int fd)
{
    // open's -1 becomes a null pointer.
    if (fd < 0) return nullptr;
    return std::make_unique<PosixFile>(fd);
}

}  // namespace

std::unique_ptr<File> PosixFileSystem::OpenForReading(const std::string& path)
{
    return Adopt(open(path.c_str(), O_RDONLY | O_CLOEXEC));
}

std::unique_ptr<File> PosixFileSystem::CreateNew(const std::string& path, std::uint32_t mode)
{
    // O_EXCL fails when the path exists, so an existing file is never truncated or reused; the
    // mode is reduced by the process umask.
    return Adopt(open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode)));
}

bool PosixFileSystem::Rename(const std::string& from, const std::string& to)
{
    // rename replaces an existing `to` in one step.
    return rename(from.c_str(), to.c_str()) == 0;
}

bool PosixFileSystem::Exchange(const std::string& first, const std::string& second)
{
    // Swaps the two names in one step; both must exist, and a file system without RENAME_EXCHANGE
    // makes this return false.
    return renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE) == 0;
}

bool PosixFileSystem::Link(const std::string& from, const std::string& to)
{
    // A hard link; it fails when `to` exists.
    return link(from.c_str(), to.c_str()) == 0;
}

// A file already absent counts as removed.
bool PosixFileSystem::Remove(const std::string& path) { return unlink(path.c_str()) == 0 || errno == ENOENT; }

bool PosixFileSystem::Exists(const std::string& path)
{
    struct stat info {};
    // stat follows symbolic links, so a link pointing nowhere reads as not existing.
    return stat(path.c_str(), &info) == 0;
}

std::optional<FileStatus> PosixFileSystem::Status(const std::string& path)
{
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return std::nullopt;
    return StatusOf(info);
}

std::optional<std::string> PosixFileSystem::FinalPath(const std::string& path)
{
    // realpath resolves every link, . and .., and allocates its result with malloc, freed after
    // copying.
    char* resolved = realpath(path.c_str(), nullptr);
    if (resolved == nullptr) return std::nullopt;
    std::string final(resolved);
    free(resolved);
    return final;
}

std::vector<std::string> PosixFileSystem::FolderNames(const std::string& folder)
{
    std::vector<std::string> names;
    // An empty folder means the current directory; an unreadable one gives an empty list, while a
    // readable one also lists . and .. as readdir returns them.
    DIR* const listing = opendir(folder.empty() ? "." : folder.c_str());
    if (listing == nullptr) return names;
    while (const dirent* entry = readdir(listing)) names.emplace_back(entry->d_name);
    closedir(listing);
    return names;
}

// An open-file-description lock: two opens conflict even within one
// process, and closing the descriptor, which the kernel does for a process
// that ends, releases it.
LockAttempt PosixFileSystem::TryLock(const std::string& path)
{
    // The lock file is created if missing, with 0666 less the umask, and remains after the lock is
    // released.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return {};
    // Zero-filled, so l_start and l_len are 0: the lock covers the whole file whatever its length.
    struct flock request {};
    request.l_type = F_WRLCK;
    request.l_whence = SEEK_SET;
    // F_OFD_SETLK never waits: a lock held through another open fails at once.
    while (fcntl(fd, F_OFD_SETLK, &request) != 0) {
        if (errno == EINTR) continue;
        // EAGAIN or EACCES mean another holder; any other error, such as a file system without
        // these locks, is reported as Unsupported.
        const bool busy = errno == EAGAIN || errno == EACCES;
        close(fd);
        return {busy ? LockState::Busy : LockState::Unsupported, nullptr};
    }
    // The descriptor now belongs to the PosixLock; destroying it releases the lock.
    return {LockState::Held, std::make_unique<PosixLock>(fd)};
}

bool PosixFileSystem::SyncFolder(const std::string& folder)
{
    // fsync on the directory itself makes the entries created, renamed or removed in it durable.
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = fsync(fd) == 0;
    close(fd);
    return synced;
}

void PosixFileSystem::SleepMs(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace dz
