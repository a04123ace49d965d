/*
 * Creates a schedule file under a name that is free or made free, and gives it another file's
 * access when one is given.
 */
#include "store/fresh_file.h"

namespace dz {

namespace {

constexpr std::uint32_t kOwnerOnly = 0600;

}  // namespace

std::unique_ptr<File> CreateNewLike(FileSystem& files, const std::string& path, const std::optional<FileStatus>& like)
{
    std::unique_ptr<File> file = files.CreateNew(path, like ? kOwnerOnly : kNewScheduleMode);
    // Only a failed TakeAccessOf discards the file. It is closed before its name is removed, and
    // any other outcome returns the file as it was made.
    if (!file || !like || file->TakeAccessOf(*like) != AccessTaken::Failed) return file;
    file.reset();
    files.Remove(path);
    return nullptr;
}

std::unique_ptr<File> CreateFresh(FileSystem& files, const std::string& path, const std::optional<FileStatus>& like)
{
    if (!files.Remove(path)) return nullptr;
    return CreateNewLike(files, path, like);
}

}  // namespace dz
