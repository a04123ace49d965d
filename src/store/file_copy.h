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

// Copies the file `from` to a new file `to`, which replaces a file of that
// name and gets the permissions and group of `from`, and forces the copy to
// the disk. A file is never copied onto itself, under whatever name: false
// when `to` leads to the file `from` leads to.
bool CopyFile(FileSystem& files, const std::string& from, const std::string& to);

}  // namespace dz
