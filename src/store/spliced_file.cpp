/*
 * Presents a file built from pieces, each a range of a base file or of an in-memory buffer of
 * inserted bytes. Splice replaces a range of the view without writing to the base, and ReadAt
 * copies across the pieces that cover a requested range. Pieces stay in view order without gaps,
 * none has zero size, and size_ is the sum of their sizes. inserted_ only grows: bytes spliced out
 * again stay in the buffer.
 */
#include "store/spliced_file.h"

#include <algorithm>
#include <cstring>

namespace dz {

SplicedFile::SplicedFile(std::unique_ptr<File> base, std::uint64_t offset, std::uint64_t size)
    : base_(std::move(base)), size_(size)
{
    // An empty base gives no pieces at all.
    if (size > 0) pieces_.push_back({true, offset, size});
}

bool SplicedFile::ReadAt(std::uint64_t offset, void* buffer, std::size_t count)
{
    // Written so that offset + count is never computed and cannot overflow.
    if (offset > size_ || count > size_ - offset) return false;
    auto* out = static_cast<std::uint8_t*>(buffer);
    std::uint64_t start = 0;
    // Since the range lies within size_, the walk never runs past the last piece.
    for (std::size_t at = PieceAt(offset, start); count > 0; ++at) {
        const Piece& piece = pieces_[at];
        const std::uint64_t skip = offset - start;
        // From a piece of 10 bytes with skip 4 and count 20, six bytes come here and the next
        // piece is read from its start, where skip becomes zero.
        const auto part = static_cast<std::size_t>(std::min<std::uint64_t>(count, piece.size - skip));
        // A failed piece leaves the buffer partly filled.
        if (!ReadPiece(piece, skip, out, part)) return false;
        out += part;
        count -= part;
        offset += part;
        start += piece.size;
    }
    return true;
}

namespace {

// Room for `more` elements, growing by half at least, so that a change of
// many inserts stays linear.
template <typename T>
void MakeRoom(std::vector<T>& values, std::size_t more)
{
    // Reserves size + max(more, size / 2), so repeated small inserts reallocate only a logarithmic
    // number of times.
    if (values.capacity() - values.size() < more) values.reserve(values.size() + std::max(more, values.size() / 2));
}

}  // namespace

void SplicedFile::Splice(std::uint64_t offset, std::uint64_t removed, std::span<const std::uint8_t> inserted)
{
    // Everything that can fail to allocate comes before the first change:
    // two splits and a new piece at most.
    MakeRoom(pieces_, 3);
    MakeRoom(inserted_, inserted.size());
    // One base piece of 100 bytes, Splice(10, 5, three bytes): splitting at 10 gives first 1,
    // splitting at 15 gives last 2, piece 1 is erased and the new 3-byte piece takes its place,
    // size 98.
    const std::size_t first = SplitAt(offset);
    const std::size_t last = SplitAt(offset + removed);
    pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(first),
                  pieces_.begin() + static_cast<std::ptrdiff_t>(last));
    if (!inserted.empty()) {
        // Records inserted one after the other, as an import in key order
        // does, make one piece.
        Piece* before = first > 0 ? &pieces_[first - 1] : nullptr;
        // The piece before is grown only when it is in memory and ends exactly where the buffer
        // does, being the bytes appended last.
        if (before && !before->inBase && before->from + before->size == inserted_.size())
            before->size += inserted.size();
        else
            pieces_.insert(pieces_.begin() + static_cast<std::ptrdiff_t>(first),
                           Piece{false, inserted_.size(), inserted.size()});
        inserted_.insert(inserted_.end(), inserted.begin(), inserted.end());
    }
    // offset + removed is taken to lie within the view; size_ follows the counts given.
    size_ = size_ - removed + inserted.size();
}

std::size_t SplicedFile::PieceAt(std::uint64_t offset, std::uint64_t& start) const
{
    start = 0;
    std::size_t at = 0;
    while (at < pieces_.size() && start + pieces_[at].size <= offset) start += pieces_[at++].size;
    return at;
}

std::size_t SplicedFile::SplitAt(std::uint64_t offset)
{
    std::uint64_t start = 0;
    const std::size_t at = PieceAt(offset, start);
    // An offset on a piece boundary or at the end needs no split.
    if (at == pieces_.size() || start == offset) return at;
    Piece& piece = pieces_[at];
    const std::uint64_t head = offset - start;
    // The rest reads on from the same source, head bytes further in.
    const Piece rest{piece.inBase, piece.from + head, piece.size - head};
    piece.size = head;
    pieces_.insert(pieces_.begin() + static_cast<std::ptrdiff_t>(at) + 1, rest);
    return at + 1;
}

bool SplicedFile::ReadPiece(const Piece& piece, std::uint64_t skip, std::uint8_t* out, std::size_t count)
{
    if (piece.inBase) return base_->ReadAt(piece.from + skip, out, count);
    std::memcpy(out, inserted_.data() + piece.from + skip, count);
    return true;
}

}  // namespace dz
