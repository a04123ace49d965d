#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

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
    // The bytes kept from `offset` on, without reading: empty when
    // `offset` lies outside them. A walk looks at every record that lies
    // wholly inside them where it is.
    std::span<const std::uint8_t> KeptFrom(std::uint64_t offset) const;
    void Forget();

    static constexpr std::size_t kFirstBlock = 4 * 1024;
    // Large enough that a scan makes few calls, small enough that the
    // block stays in the processor's cache while the records in it are
    // looked at, and that a short-lived process touches few fresh pages
    // of memory for it: each costs more than copying its bytes.
    static constexpr std::size_t kLargestBlock = 64 * 1024;

private:
    bool Holds(std::uint64_t offset, std::size_t count) const;
    bool Fill(File& file, std::uint64_t offset, std::size_t count, std::uint64_t limit);
    // Makes room for `size` bytes; what the buffer held is not kept.
    void Reserve(std::size_t size, bool walking);

    // The buffer is filled by each read, never cleared: it is allocated
    // without being zeroed, once for a walk at its largest block, and kept
    // when the bytes are forgotten.
    std::unique_ptr<std::uint8_t[]> buffer_;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;     // the bytes kept
    std::uint64_t start_ = 0;  // the file offset of buffer_[0]
    std::size_t block_ = kFirstBlock;
};

}  // namespace dz
