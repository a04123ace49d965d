/*
 * Writes and reads the exchange files through the FileSystem seam, reporting each failure to the
 * user through StoreError. WriteNewFile writes the bytes to a partial file beside the target and
 * syncs it, then renames it onto the target and syncs the folder, so the target is replaced only
 * after the new bytes are written. ReadFileStart reads at most a given number of bytes from the
 * start of a file.
 */
#include "exchange/exchange_files.h"

#include "seams/file_system.h"
#include "store/fresh_file.h"
#include "store/store_error.h"
#include "store/store_paths.h"

#include <algorithm>
#include <memory>
#include <new>

namespace dz {

namespace {

// The name a new file is written under before it takes its own.
std::string PartialName(const std::string& path) { return path + ".$$$"; }

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    // The trailing slash is kept; a path without a slash gives an empty folder.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The new file keeps the permissions of the one it replaces.
bool WritePartial(FileSystem& files, const std::string& partial, const std::string& target, std::string_view bytes)
{
    const std::unique_ptr<File> file = CreateFresh(files, partial, files.Status(target));
    return file && file->Append(bytes.data(), bytes.size()) && file->Sync();
}

}  // namespace

bool WriteNewFile(FileSystem& files, Ui& ui, const std::u16string& path, std::string_view bytes,
                  const std::u16string& keep)
{
    const std::string target = OnDisk(path);
    // When path and keep name the same file on disk, nothing is written and that file is left as
    // it was.
    if (!keep.empty() && SameFileNamed(files, target, OnDisk(keep))) {
        StoreError(ui, path, StoreMessage::CantCreate, StoreCaption::FileCreate);
        return false;
    }
    const std::string partial = PartialName(target);
    if (!WritePartial(files, partial, target, bytes)) {
        // A failed write removes the partial file rather than leaving it beside the target.
        files.Remove(partial);
        StoreError(ui, path, StoreMessage::CantWrite, StoreCaption::FileCreate);
        return false;
    }
    if (!files.Rename(partial, target)) {
        files.Remove(partial);
        StoreError(ui, path, StoreMessage::CantCreate, StoreCaption::FileCreate);
        return false;
    }
    // The folder is synced after the rename so the new name itself reaches the disk; its result is
    // not checked.
    files.SyncFolder(FolderOf(target));
    return true;
}

std::optional<std::string> ReadFileStart(FileSystem& files, Ui& ui, const std::u16string& path, std::size_t limit)
{
    const std::unique_ptr<File> file = files.OpenForReading(OnDisk(path));
    if (!file) {
        StoreError(ui, path, StoreMessage::NotFound, StoreCaption::FileOpen);
        return std::nullopt;
    }
    const std::int64_t size = file->Size();
    std::string bytes;
    try {
        // A size above limit is cut to limit. The resize sits in the try so that a failed
        // allocation is reported as no memory instead of escaping. A negative size leaves the
        // buffer empty and is reported below as a read failure.
        if (size >= 0) bytes.resize(std::min<std::uint64_t>(static_cast<std::uint64_t>(size), limit));
    } catch (const std::bad_alloc&) {
        ReportNoMemory(ui);
        return std::nullopt;
    }
    if (size < 0 || !file->ReadAt(0, bytes.data(), bytes.size())) {
        StoreError(ui, path, StoreMessage::CantRead, StoreCaption::FileRead);
        return std::nullopt;
    }
    return bytes;
}

}  // namespace dz
