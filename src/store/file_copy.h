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

// Copies the file `from` to `to`, replacing a file of that name, and forces
// the copy to the disk. A file is never copied onto itself.
bool CopyFile(FileSystem& files, const std::string& from, const std::string& to);

}  // namespace dz
