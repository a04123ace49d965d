/*
 * File over an in-memory vector: reads are bounds-checked, writes may extend it without leaving a
 * gap, and Splice edits it in the middle.
 */
#include "fakes/memory_file.h"

#include <cstring>

namespace dz {

bool MemoryFile::ReadAt(std::uint64_t offset, void* buffer, std::size_t count)
{
    // Compared with the bytes left after offset, so offset plus count cannot wrap.
    if (offset > bytes_.size() || count > bytes_.size() - offset) return false;
    if (count > 0) std::memcpy(buffer, bytes_.data() + offset, count);
    return true;
}

bool MemoryFile::Append(const void* data, std::size_t count) { return WriteAt(bytes_.size(), data, count); }

bool MemoryFile::WriteAt(std::uint64_t offset, const void* data, std::size_t count)
{
    // With 4 bytes, WriteAt(2, 5 bytes) grows them to 7; starting past the end fails.
    if (offset > bytes_.size()) return false;
    const auto start = static_cast<std::size_t>(offset);
    if (count > bytes_.size() - start) bytes_.resize(start + count);
    if (count > 0) std::memcpy(bytes_.data() + start, data, count);
    return true;
}

void MemoryFile::Splice(std::size_t offset, std::size_t removed, std::span<const std::uint8_t> inserted)
{
    const auto at = bytes_.begin() + static_cast<std::ptrdiff_t>(offset);
    // erase returns where the removed range was, which is where the new bytes go in.
    bytes_.insert(bytes_.erase(at, at + static_cast<std::ptrdiff_t>(removed)), inserted.begin(), inserted.end());
}

}  // namespace dz
