#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace dz {

class FileSystem;
class Ui;

// The files that exchange commands write and read. Each failure tells the
// user which file and why, in an OK box, so that a failed command never
// looks like one that worked.

// Writes `bytes` as a new file under `path`: first under a name of its own
// beside it, forced to the disk, then renamed into place, so that a failure
// leaves whatever was there before. `keep` is a file that must never be
// replaced (the open schedule): a path naming it is refused.
bool WriteNewFile(FileSystem& files, Ui& ui, const std::u16string& path, std::string_view bytes,
                  const std::u16string& keep);

// The first `limit` bytes of the file, or all of a shorter one.
std::optional<std::string> ReadFileStart(FileSystem& files, Ui& ui, const std::u16string& path, std::size_t limit);

// A `limit` for ReadFileStart that reads the whole file.
inline constexpr std::size_t kWholeFile = std::numeric_limits<std::size_t>::max();

}  // namespace dz
