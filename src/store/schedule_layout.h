#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dz {

// A schedule file: a 16-byte header, the schema block, the record area and
// the index. Offsets count from the start of the file; numbers are
// little-endian.

inline constexpr std::array<std::uint8_t, 4> kScheduleMagic{'P', 'e', 'l', 'r'};

// The header: magic, schema offset, data offset, index offset.
inline constexpr std::uint32_t kHeaderSize = 16;
inline constexpr std::uint32_t kSchemaOffsetAt = 4;
inline constexpr std::uint32_t kDataOffsetAt = 8;
inline constexpr std::uint32_t kIndexOffsetAt = 12;

// Inside the schema block, which starts right after the header.
inline constexpr std::uint32_t kReservedSize = 8;
inline constexpr std::uint32_t kGenerationAt = 8;
inline constexpr std::uint32_t kTitleLengthAt = 24;
// The title must leave room for a terminating zero in a 64-byte buffer.
inline constexpr std::size_t kMaxTitleLength = 63;

// Each record is its 2-byte length and that many bytes; a zero length ends
// the record area.
inline constexpr std::uint32_t kRecordLengthSize = 2;
inline constexpr std::uint32_t kMaxRecordLength = 0xFFFF;
inline constexpr std::uint32_t kTerminatorSize = kRecordLengthSize;

// The index: a 2-byte count, then a key value and a record offset (from
// the data offset) per distinct date.
inline constexpr std::uint32_t kIndexCountSize = 2;
inline constexpr std::uint32_t kIndexEntrySize = 8;

struct IndexEntry {
    std::uint32_t key = 0;
    std::uint32_t offset = 0;

    friend bool operator==(const IndexEntry&, const IndexEntry&) = default;
};

// In ascending order of key and of offset, one entry per date.
using RecordIndex = std::vector<IndexEntry>;

// The schema block's values that a rewrite carries over.
struct SchemaBlockValues {
    std::array<std::uint8_t, kReservedSize> reserved{};
    std::uint32_t generation = 1;
    std::string title;  // at most kMaxTitleLength bytes

    friend bool operator==(const SchemaBlockValues&, const SchemaBlockValues&) = default;
};

// What a store keeps of a file's header and schema block.
struct ScheduleHead {
    std::uint32_t dataOffset = 0;
    std::uint32_t indexOffset = 0;
    SchemaBlockValues values;

    // The record area's size, its terminator included.
    std::uint32_t DataSize() const { return indexOffset - dataOffset; }
};

// Every rewrite of a file raises its generation by one; 0 is never used.
constexpr std::uint32_t NextGeneration(std::uint32_t generation)
{
    return generation == 0xFFFFFFFF ? 1 : generation + 1;
}

// The generation `steps` rewrites later.
constexpr std::uint32_t GenerationAfter(std::uint32_t generation, std::uint32_t steps)
{
    for (std::uint32_t i = 0; i < steps; ++i) generation = NextGeneration(generation);
    return generation;
}

}  // namespace dz
