#pragma once

#include "store/file_copy.h"
#include "store/schedule_layout.h"

#include <cstdint>
#include <vector>

namespace dz {

class File;

// One edit of a record area: the `removed` bytes at `position` give way to
// `inserted`, and the index becomes `index`.
struct AreaChange {
    std::uint32_t position = 0;
    std::uint32_t removed = 0;
    std::vector<std::uint8_t> inserted;
    RecordIndex index;

    std::uint32_t SizeAfter(std::uint32_t dataSize) const
    {
        return dataSize - removed + static_cast<std::uint32_t>(inserted.size());
    }
};

// Appends to `to` the record area of `areaSize` bytes that starts at
// `areaOffset` in `from`, with the change made, and then the changed index.
CopyFault AppendChangedArea(File& to, File& from, std::uint64_t areaOffset, std::uint32_t areaSize,
                            const AreaChange& change);

}  // namespace dz
