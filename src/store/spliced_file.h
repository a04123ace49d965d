#pragma once

#include "seams/file_system.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace dz {

// A stretch of a file with changes made on top of it, behind the File
// interface: the bytes it starts from stay in their file, and only what the
// changes insert is held in memory. A change of a large schedule then reads
// little more than the records it touches, and its commit copies the rest
// from file to file in large blocks. The file below must not change while
// this one lives.
class SplicedFile final : public File {
public:
    // The `size` bytes at `offset` of `base`.
    SplicedFile(std::unique_ptr<File> base, std::uint64_t offset, std::uint64_t size);

    bool ReadAt(std::uint64_t offset, void* buffer, std::size_t count) override;
    // The bytes change only through Splice.
    bool Append(const void*, std::size_t) override { return false; }
    bool WriteAt(std::uint64_t, const void*, std::size_t) override { return false; }
    std::int64_t Size() override { return static_cast<std::int64_t>(size_); }
    bool Reachable() override { return base_->Reachable(); }
    bool Sync() override { return true; }
    AccessTaken TakeAccessOf(const FileStatus&) override { return AccessTaken::Taken; }

    // Replaces the `removed` bytes at `offset` by `inserted`; the offset and
    // the removed bytes must lie inside. Throws std::bad_alloc when memory
    // runs out, leaving the bytes as they were.
    void Splice(std::uint64_t offset, std::uint64_t removed, std::span<const std::uint8_t> inserted);

private:
    // A run of bytes: from the base file at `from`, or from the inserted
    // bytes at `from`.
    struct Piece {
        bool inBase = true;
        std::uint64_t from = 0;
        std::uint64_t size = 0;
    };

    // The piece that holds `offset`, and where that piece starts; the end
    // of the pieces at the end.
    std::size_t PieceAt(std::uint64_t offset, std::uint64_t& start) const;
    // Makes a piece start at `offset` (inside or at the end); its index.
    std::size_t SplitAt(std::uint64_t offset);
    bool ReadPiece(const Piece& piece, std::uint64_t skip, std::uint8_t* out, std::size_t count);

    std::unique_ptr<File> base_;
    std::vector<Piece> pieces_;
    std::vector<std::uint8_t> inserted_;
    std::uint64_t size_ = 0;
};

}  // namespace dz
