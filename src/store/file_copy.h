#pragma once

#include <cstdint>
#include <string>

namespace dz {

class File;
class FileSystem;

// Which side of a copy failed.
enum class CopyFault { None, Read, Write };

// Appends `count` bytes of `from`, starting at `offset`, to `to`.
CopyFault CopyBytes(File& from, std::uint64_t offset, std::uint64_t count, File& to);

// Appends the whole content of the file `from` to `to` and forces `to` to
// the disk.
bool CopyContent(FileSystem& files, const std::string& from, File& to);

// Copies the file `from` to `to`, with the permissions and group of `from`.
// The copy is made in a new file beside `to` that takes its name only once
// it is whole and on the disk, so a failure leaves a file under `to` as it
// was; when `to` is a symbolic link, the file it names is replaced and the
// link stays. A file is never copied onto itself, under whatever name:
// false when `to` leads to the file `from` leads to.
bool CopyFile(FileSystem& files, const std::string& from, const std::string& to);

}  // namespace dz
