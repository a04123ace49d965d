/*
 * Copies file content in chunks of bounded size, and copies a whole file onto a path. The
 * whole-file copy writes a working file beside the destination, syncs it and renames it into
 * place, so the destination is either left as it was or holds the complete copy. The destination
 * path is first resolved through links, so that the file a link names is replaced and the link
 * itself stays.
 */
#include "store/file_copy.h"

#include "seams/file_system.h"
#include "store/store_paths.h"
#include "store/working_files.h"

#include <algorithm>
#include <vector>

namespace dz {

namespace {

// Large enough that a schedule of 100 000 records is copied in a handful
// of reads and writes.
constexpr std::size_t kChunkSize = 1024 * 1024;

}  // namespace

CopyFault CopyBytes(File& from, std::uint64_t offset, std::uint64_t count, File& to)
{
    // The buffer is sized to the smaller of count and the chunk size, so a small copy does not
    // allocate 1 MiB; a count of 0 allocates nothing and skips the loop.
    std::vector<std::uint8_t> chunk(static_cast<std::size_t>(std::min<std::uint64_t>(count, kChunkSize)));
    while (count > 0) {
        // For example, a count of 2.5 MiB is copied as 1 MiB, then 1 MiB, then 0.5 MiB.
        const std::size_t size = static_cast<std::size_t>(std::min<std::uint64_t>(count, chunk.size()));
        if (!from.ReadAt(offset, chunk.data(), size)) return CopyFault::Read;
        if (!to.Append(chunk.data(), size)) return CopyFault::Write;
        offset += size;
        count -= size;
    }
    return CopyFault::None;
}

bool CopyContent(FileSystem& files, const std::string& from, File& to)
{
    const std::unique_ptr<File> source = files.OpenForReading(from);
    if (!source) return false;
    const std::int64_t size = source->Size();
    // A negative size means the size could not be read. The sync makes the copied bytes durable
    // before a later rename publishes them.
    return size >= 0 && CopyBytes(*source, 0, static_cast<std::uint64_t>(size), to) == CopyFault::None && to.Sync();
}

bool CopyFile(FileSystem& files, const std::string& from, const std::string& to)
{
    const std::optional<FileStatus> original = files.Status(from);
    if (!original) return false;
    const std::optional<FileStatus> replaced = files.Status(to);
    // Copying a file onto itself, as SameFile tells from the two statuses, returns false.
    if (replaced && SameFile(*original, *replaced)) return false;
    // A destination that FinalPath cannot resolve, such as one that does not exist yet, is used as
    // it was given.
    const std::string destination = files.FinalPath(to).value_or(to);
    const FolderAndName split = SplitPath(Utf8ToUtf16(destination));
    const RelatedPaths paths = RelatedPathsOf(split.folder, split.name);
    WorkingFile copy = CreateWorkingFile(files, paths, WorkingKind::Working, original);
    if (!copy.file) return false;
    const bool copied = CopyContent(files, from, *copy.file);
    // The working file is closed before it is renamed.
    copy.file.reset();
    if (copied && files.Rename(copy.path, destination)) {
        // Syncing the folder makes the rename itself durable.
        files.SyncFolder(OnDisk(paths.folder));
        return true;
    }
    // On any failure the working file is removed and the destination is left untouched.
    files.Remove(copy.path);
    return false;
}

}  // namespace dz
