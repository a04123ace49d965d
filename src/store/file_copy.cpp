#include "store/file_copy.h"

#include "platform/file_system.h"
#include "store/fresh_file.h"

#include <algorithm>
#include <vector>

namespace dz {

namespace {

// Large enough that a schedule of 100 000 records is copied in a handful
// of reads and writes.
constexpr std::size_t kChunkSize = 1024 * 1024;

}  // namespace

CopyFault CopyBytes(File& from, std::uint64_t offset, std::uint64_t count, File& to)
{
    std::vector<std::uint8_t> chunk(static_cast<std::size_t>(std::min<std::uint64_t>(count, kChunkSize)));
    while (count > 0) {
        const std::size_t size = static_cast<std::size_t>(std::min<std::uint64_t>(count, chunk.size()));
        if (!from.ReadAt(offset, chunk.data(), size)) return CopyFault::Read;
        if (!to.Append(chunk.data(), size)) return CopyFault::Write;
        offset += size;
        count -= size;
    }
    return CopyFault::None;
}

bool CopyFile(FileSystem& files, const std::string& from, const std::string& to)
{
    const std::optional<FileStatus> original = files.Status(from);
    if (!original) return false;
    const std::optional<FileStatus> replaced = files.Status(to);
    if (replaced && SameFile(*original, *replaced)) return false;
    const std::unique_ptr<File> source = files.OpenForReading(from);
    if (!source) return false;
    const std::int64_t size = source->Size();
    if (size < 0) return false;
    const std::unique_ptr<File> copy = CreateFresh(files, to, original);
    return copy && CopyBytes(*source, 0, static_cast<std::uint64_t>(size), *copy) == CopyFault::None && copy->Sync();
}

}  // namespace dz
