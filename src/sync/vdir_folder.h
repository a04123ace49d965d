#pragma once

#include "platform/file_system.h"
#include "sync/sync_state.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dz {

// A calendar file of the vdir: its name and how it stands.
struct VdirFile {
    std::string name;
    FileStamp stamp;
};

FileStamp StampOf(const FileStatus& status);

// The calendar files (*.ics) of the folder; names that begin with a dot
// are working files, never items. Nothing when the folder cannot be read.
std::optional<std::vector<VdirFile>> ListVdir(FileSystem& files, const std::string& folder);

// The whole content of a file; nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(FileSystem& files, const std::string& path);

// Hands the `size` bytes of the file to `take` a piece at a time; false
// when they could not be read or `take` returned false.
bool ReadInPieces(File& file, std::uint64_t size, const std::function<bool(std::string_view)>& take);

// Writes the file whole, as readers of a vdir expect: the text goes to a
// working file beside it (a name they pass over), is forced to the disk,
// and is then renamed over the name. The stamp of the file written, or
// nothing when it could not be.
std::optional<FileStamp> WriteWholeFile(FileSystem& files, const std::string& folder, const std::string& name,
                                        std::string_view text);

}  // namespace dz
