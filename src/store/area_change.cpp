/*
 * Writes a record area with one edit made, by streaming. It copies the bytes before the edit from
 * the source file, appends the inserted bytes, copies the bytes after the removed range, and then
 * appends the encoded new index.
 */
#include "store/area_change.h"

#include "seams/file_system.h"
#include "store/record_index.h"

namespace dz {

namespace {

CopyFault Append(File& to, const std::vector<std::uint8_t>& bytes)
{
    return bytes.empty() || to.Append(bytes.data(), bytes.size()) ? CopyFault::None : CopyFault::Write;
}

}  // namespace

CopyFault AppendChangedArea(File& to, File& from, std::uint64_t areaOffset, std::uint32_t areaSize,
                            const AreaChange& change)
{
    // The unchanged tail begins at `rest`; position + removed must not exceed areaSize. For
    // example, with position 10, removed 4 and areaSize 30, the area copies 10 bytes, then the
    // inserted bytes, then 16 bytes from offset 14.
    const std::uint32_t rest = change.position + change.removed;
    // Each step runs only after the one before it succeeded, so the first fault is the one
    // returned.
    CopyFault fault = CopyBytes(from, areaOffset, change.position, to);
    if (fault == CopyFault::None) fault = Append(to, change.inserted);
    if (fault == CopyFault::None) fault = CopyBytes(from, areaOffset + rest, areaSize - rest, to);
    if (fault == CopyFault::None) fault = Append(to, EncodeIndex(change.index));
    return fault;
}

}  // namespace dz
