#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace dz {

class File;

// Bytes of a file read ahead of where a reader asks: a walk from record to
// record costs one read of the file per block instead of two per record.
// The block starts small, so that a seek to one day reads little, and
// doubles while the reader goes on where the last block ended, so that a
// scan of a whole schedule reads it in large pieces. The file must not
// change while bytes are kept; Forget drops them.
class ReadAhead {
public:
    // The `count` bytes at `offset`, never reading ahead past `limit`. The
    // span stays valid until the next call. Nothing when the file does not
    // hold those bytes; bytes beyond them that are missing (a damaged tail)
    // do not make a read fail that needs only the bytes before.
    std::optional<std::span<const std::uint8_t>> Bytes(File& file, std::uint64_t offset, std::size_t count,
                                                       std::uint64_t limit);
    void Forget();

    static constexpr std::size_t kFirstBlock = 4 * 1024;
    static constexpr std::size_t kLargestBlock = 1024 * 1024;

private:
    bool Holds(std::uint64_t offset, std::size_t count) const;
    bool Fill(File& file, std::uint64_t offset, std::size_t count, std::uint64_t limit);

    std::vector<std::uint8_t> bytes_;
    std::uint64_t start_ = 0;  // the file offset of bytes_[0]
    std::size_t block_ = kFirstBlock;
};

}  // namespace dz
