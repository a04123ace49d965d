#pragma once

#include "platform/file_system.h"

#include <memory>
#include <optional>
#include <string>

namespace dz {

// The permission bits, less the umask, of a schedule made where no file
// was before.
inline constexpr std::uint32_t kNewScheduleMode = 0644;

// A new file (a new inode) under `path`. Whatever had the name is removed
// first, never opened: a leftover of a crash may be a second name of the
// schedule itself. The file gets the permissions and group of `like`, and
// is readable by its owner alone until it has them; without `like` it gets
// those of a new schedule. Nothing when it cannot be made.
std::unique_ptr<File> CreateFresh(FileSystem& files, const std::string& path, const std::optional<FileStatus>& like);

}  // namespace dz
