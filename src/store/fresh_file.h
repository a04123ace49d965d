#pragma once

#include "seams/file_system.h"

#include <memory>
#include <optional>
#include <string>

namespace dz {

// The permission bits, less the umask, of a schedule made where no file
// was before.
inline constexpr std::uint32_t kNewScheduleMode = 0644;

// A new file (a new inode) under `path`, which must be free. The file gets
// the permissions and group of `like`, and is readable by its owner alone
// until it has them; without `like` it gets those of a new schedule. On a
// file system that keeps no permissions it is made without them. Nothing
// when it cannot be made.
std::unique_ptr<File> CreateNewLike(FileSystem& files, const std::string& path, const std::optional<FileStatus>& like);

// The same under a name that may be taken: whatever had the name is
// removed first, never opened, as it may be a second name of a schedule.
std::unique_ptr<File> CreateFresh(FileSystem& files, const std::string& path, const std::optional<FileStatus>& like);

}  // namespace dz
