#pragma once

#include "seams/file_system.h"

#include <cstdint>
#include <span>
#include <vector>

namespace dz {

// Bytes held in memory behind the File interface: a file for the store's
// readers, and the plain model a spliced file is held against.
class MemoryFile final : public File {
public:
    explicit MemoryFile(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    bool ReadAt(std::uint64_t offset, void* buffer, std::size_t count) override;
    bool Append(const void* data, std::size_t count) override;
    bool WriteAt(std::uint64_t offset, const void* data, std::size_t count) override;
    std::int64_t Size() override { return static_cast<std::int64_t>(bytes_.size()); }
    bool Reachable() override { return true; }
    bool Sync() override { return true; }
    AccessTaken TakeAccessOf(const FileStatus&) override { return AccessTaken::Taken; }

    // Replaces the `removed` bytes at `offset` by `inserted`; the offset and
    // the removed bytes must lie inside. Throws std::bad_alloc when the
    // bytes cannot grow.
    void Splice(std::size_t offset, std::size_t removed, std::span<const std::uint8_t> inserted);

    std::span<const std::uint8_t> Bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace dz
