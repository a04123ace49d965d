/*
 * Keeps the index that maps each stored date to the offset where its records begin, and keeps it
 * in step as records are inserted and deleted. Entries rise in key and in offset alike, which
 * FitsRecordArea and EntriesFitArea check. EncodeIndex writes a count followed by each key and
 * offset, and StoredBytesOf together with FromStoredOrder lets stored bytes be read straight into
 * the entries.
 */
#include "store/record_index.h"

#include "store/little_endian.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace dz {

namespace {

// The index is built on the record's date, a 16-bit value.
constexpr std::uint32_t kLargestDate = 0xFFFF;
constexpr std::size_t kKeyBytes = 4;

}  // namespace

RecordIndex::const_iterator FirstEntryNotBelow(const RecordIndex& index, std::uint32_t key)
{
    return std::ranges::lower_bound(index, key, {}, &IndexEntry::key);
}

bool FitsRecordArea(const RecordIndex& index, std::uint32_t dataSize)
{
    if (dataSize < kTerminatorSize) return false;
    const std::uint32_t terminator = dataSize - kTerminatorSize;
    if (index.empty()) return terminator == 0;
    // The first date's records must begin at offset 0, at the very start of the record area.
    return index.front().offset == 0 && EntriesFitArea(index, terminator);
}

bool EntriesFitArea(std::span<const IndexEntry> entries, std::uint32_t terminator)
{
    if (entries.empty()) return true;
    // Because keys and offsets must strictly rise, only the last entry needs checking against the
    // terminator and the largest date.
    if (entries.back().offset >= terminator || entries.back().key > kLargestDate) return false;
    return std::ranges::adjacent_find(entries, [](const IndexEntry& before, const IndexEntry& after) {
               return before.key >= after.key || before.offset >= after.offset;
           }) == entries.end();
}

RecordIndex IndexAfterInsert(RecordIndex index, std::uint32_t date, std::uint32_t position, std::uint32_t growth,
                             bool dateIsNew)
{
    // Entries are in ascending order of offset: only those from the
    // position on move, and an insert near the end touches few of them.
    auto moved = std::ranges::lower_bound(index, position, {}, &IndexEntry::offset);
    // A new date's entry is placed by key and points at the insert position. Moving then starts
    // after that entry, so its own offset stays.
    if (dateIsNew) moved = index.insert(FirstEntryNotBelow(index, date), {date, position}) + 1;
    for (; moved != index.end(); ++moved) {
        // Entries of the inserted date keep their offset, because their run still starts where it
        // did. For example, inserting 20 bytes at 100 for date 5 moves date 6's entry from 150 to
        // 170.
        if (moved->key != date) moved->offset += growth;
    }
    return index;
}

std::optional<RecordIndex> IndexAfterDelete(const RecordIndex& index, std::uint32_t position, std::uint32_t removed,
                                            std::uint32_t terminator)
{
    const std::uint32_t end = position + removed;
    RecordIndex result;
    result.reserve(index.size());
    for (std::size_t i = 0; i < index.size(); ++i) {
        IndexEntry entry = index[i];
        // An entry that starts strictly inside the removed bytes has no place afterwards, so the
        // whole update gives nullopt.
        if (entry.offset > position && entry.offset < end) return std::nullopt;
        if (entry.offset == position) {
            const std::uint32_t next = i + 1 < index.size() ? index[i + 1].offset : terminator;
            // The date loses its entry only when the removed bytes were all of its records,
            // reaching exactly to where the next date, or the terminator, begins.
            if (next == end) continue;
        } else if (entry.offset >= end) {
            entry.offset -= removed;
        }
        result.push_back(entry);
    }
    return result;
}

std::vector<std::uint8_t> EncodeIndex(const RecordIndex& index)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(kIndexCountSize + index.size() * kIndexEntrySize);
    AppendLittleEndian(bytes, index.size(), kIndexCountSize);
    for (const IndexEntry& entry : index) {
        AppendLittleEndian(bytes, entry.key, kKeyBytes);
        AppendLittleEndian(bytes, entry.offset, kIndexEntrySize - kKeyBytes);
    }
    return bytes;
}

std::span<std::uint8_t> StoredBytesOf(RecordIndex& index)
{
    static_assert(std::is_trivially_copyable_v<IndexEntry> && sizeof(IndexEntry) == kIndexEntrySize &&
                  offsetof(IndexEntry, offset) == kKeyBytes);
    return {reinterpret_cast<std::uint8_t*>(index.data()), index.size() * kIndexEntrySize};
}

void FromStoredOrder(RecordIndex& index)
{
    // On a little-endian machine the stored bytes already are the entries' values, so nothing
    // needs to change.
    if constexpr (std::endian::native != std::endian::little) {
        for (IndexEntry& entry : index) {
            std::array<std::uint8_t, kIndexEntrySize> stored{};
            std::memcpy(stored.data(), &entry, stored.size());
            const std::span<const std::uint8_t> bytes(stored);
            entry = {static_cast<std::uint32_t>(GetLittleEndian(bytes.first(kKeyBytes))),
                     static_cast<std::uint32_t>(GetLittleEndian(bytes.subspan(kKeyBytes)))};
        }
    }
}

}  // namespace dz
