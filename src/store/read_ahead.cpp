#include "store/read_ahead.h"

#include "platform/file_system.h"

#include <algorithm>

namespace dz {

std::optional<std::span<const std::uint8_t>> ReadAhead::Bytes(File& file, std::uint64_t offset, std::size_t count,
                                                              std::uint64_t limit)
{
    if (!Holds(offset, count) && !Fill(file, offset, count, limit)) return std::nullopt;
    return std::span<const std::uint8_t>(buffer_.get(), size_)
        .subspan(static_cast<std::size_t>(offset - start_), count);
}

std::span<const std::uint8_t> ReadAhead::KeptFrom(std::uint64_t offset) const
{
    if (offset < start_ || offset - start_ >= size_) return {};
    return std::span<const std::uint8_t>(buffer_.get(), size_).subspan(static_cast<std::size_t>(offset - start_));
}

void ReadAhead::Forget()
{
    size_ = 0;
    start_ = 0;
    block_ = kFirstBlock;
}

bool ReadAhead::Holds(std::uint64_t offset, std::size_t count) const
{
    return offset >= start_ && offset - start_ <= size_ && count <= size_ - (offset - start_);
}

bool ReadAhead::Fill(File& file, std::uint64_t offset, std::size_t count, std::uint64_t limit)
{
    // A reader that goes on where the kept bytes end (or inside them) is
    // walking: the next block is larger. One that jumps elsewhere seeks.
    const bool walking = size_ != 0 && offset >= start_ && offset <= start_ + size_;
    block_ = walking ? std::min(block_ * 2, kLargestBlock) : kFirstBlock;
    const std::uint64_t ahead = limit > offset ? limit - offset : 0;
    const std::size_t size = std::max(count, static_cast<std::size_t>(std::min<std::uint64_t>(block_, ahead)));
    Reserve(size, walking);
    start_ = offset;
    size_ = size;
    if (file.ReadAt(offset, buffer_.get(), size)) return true;
    // The block may reach into a part of the file that is missing; the
    // bytes asked for may still be there.
    size_ = count;
    if (size != count && file.ReadAt(offset, buffer_.get(), count)) return true;
    Forget();
    return false;
}

void ReadAhead::Reserve(std::size_t size, bool walking)
{
    if (size <= capacity_) return;
    capacity_ = walking ? std::max(size, kLargestBlock) : size;
    buffer_ = std::make_unique_for_overwrite<std::uint8_t[]>(capacity_);
}

}  // namespace dz
