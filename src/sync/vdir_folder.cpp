/*
 * Lists, reads and writes the calendar files of a vdir folder through a FileSystem. ListVdir gives
 * each .ics file with its stamp. The reads take a file whole or in 64 KiB pieces. WriteWholeFile
 * writes to a dot-named working file, renames it over the target and returns the stamp of the
 * result.
 */
#include "sync/vdir_folder.h"

#include "store/fresh_file.h"

#include <algorithm>

namespace dz {

FileStamp StampOf(const FileStatus& status) { return {status.size, status.modifiedNs, status.inode}; }

std::optional<std::vector<VdirFile>> ListVdir(FileSystem& files, const std::string& folder)
{
    // The folder's own "." entry is looked for, so a missing folder gives nothing rather than an
    // empty list.
    if (!files.Exists(folder + "/.")) return std::nullopt;
    std::vector<VdirFile> found;
    for (std::string& name : files.FolderNames(folder)) {
        if (name.starts_with('.') || !name.ends_with(".ics")) continue;
        const std::optional<FileStatus> status = files.Status(folder + '/' + name);
        // A file whose status cannot be read is left out of the list.
        if (status) found.push_back({std::move(name), StampOf(*status)});
    }
    return found;
}

std::optional<std::string> ReadWholeFile(FileSystem& files, const std::string& path)
{
    const std::unique_ptr<File> file = files.OpenForReading(path);
    if (!file) return std::nullopt;
    const std::int64_t size = file->Size();
    if (size < 0) return std::nullopt;
    std::string text(static_cast<std::size_t>(size), '\0');
    // An empty file is not read at all.
    if (size > 0 && !file->ReadAt(0, text.data(), text.size())) return std::nullopt;
    return text;
}

bool ReadInPieces(File& file, std::uint64_t size, const std::function<bool(std::string_view)>& take)
{
    constexpr std::uint64_t kPiece = 64 * 1024;
    std::string piece;
    // For example, 150 KiB goes to take as pieces of 64, 64 and 22 KiB. A size of 0 never calls
    // take and returns true.
    for (std::uint64_t offset = 0; offset < size; offset += piece.size()) {
        piece.resize(static_cast<std::size_t>(std::min(kPiece, size - offset)));
        if (!file.ReadAt(offset, piece.data(), piece.size()) || !take(piece)) return false;
    }
    return true;
}

std::optional<FileStamp> WriteWholeFile(FileSystem& files, const std::string& folder, const std::string& name,
                                        std::string_view text)
{
    const std::string path = folder + '/' + name;
    // The leading dot keeps ListVdir from listing the working file.
    const std::string working = folder + "/." + name + ".part";
    std::unique_ptr<File> file = CreateFresh(files, working, files.Status(path));
    if (!file) return std::nullopt;
    const bool written = file->Append(text.data(), text.size()) && file->Sync();
    // The working file is closed before it is renamed.
    file.reset();
    if (!written || !files.Rename(working, path)) {
        files.Remove(working);
        return std::nullopt;
    }
    files.SyncFolder(folder);
    // The stamp is taken after the rename, so it is that of the file now under the name.
    const std::optional<FileStatus> status = files.Status(path);
    if (!status) return std::nullopt;
    return StampOf(*status);
}

}  // namespace dz
