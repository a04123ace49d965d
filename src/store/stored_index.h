#pragma once

#include "store/schedule_layout.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace dz {

class File;

// A key date past every stored one: the key of the entry that follows the
// last one, on which lookups that pass every date end (its offset is the
// record area's terminator), and a reading that stops there reads on to the
// end.
inline constexpr std::uint32_t kPastEveryKeyDate = 0x10000;

// The index of an open schedule. A lookup reads only the pages of entries
// its search touches, so that a one-day list or an alarm scan of a large
// schedule does not pay for the whole index (a quarter megabyte at 100 000
// records); a change, which rewrites every entry, reads it whole. Each page
// is checked when it is read, and the whole index when it is read whole.
//
// Pages, once read, are never changed: copies of an index share them and
// may be used on different threads, each reading what it lacks through a
// file of its own that holds the same bytes.
class StoredIndex {
public:
    // No entries.
    StoredIndex() = default;
    // Every entry, already in memory (what a change leaves), of a record
    // area whose terminator lies at `terminator`.
    StoredIndex(RecordIndex whole, std::uint32_t terminator);

    // The index of `count` entries stored from `entriesAt` in `file`, for a
    // record area whose terminator lies at `terminator`. Its first and last
    // pages are read and checked: an index of one page is checked whole.
    // Nothing when they cannot be read or do not fit the area.
    static std::optional<StoredIndex> Open(File& file, std::uint64_t entriesAt, std::uint32_t count,
                                           std::uint32_t terminator);

    std::uint32_t Count() const { return count_; }

    // The first entry for which `reached` holds, `reached` being false for
    // the entries before some point and true from there on; the sentinel
    // when it holds for none. Nothing when a page it needs cannot be read
    // or does not fit.
    std::optional<IndexEntry> FirstWhere(File& file, const std::function<bool(std::uint32_t key)>& reached);
    std::optional<IndexEntry> FirstNotBelow(File& file, std::uint32_t key);

    // Every entry, read and checked once; nullptr when that fails.
    const RecordIndex* Whole(File& file);
    // What Whole read, handed over, leaving no entries behind: a copy while
    // other copies of this index share it. Empty when Whole was not read.
    RecordIndex TakeWhole();

    // Entries to a page: 4 KiB of the file.
    static constexpr std::uint32_t kPageEntries = 512;

private:
    using Page = std::vector<IndexEntry>;

    std::optional<IndexEntry> EntryAt(File& file, std::uint32_t at);
    const Page* PageAt(File& file, std::uint32_t page);
    bool FitsNeighbours(std::uint32_t page, const Page& entries) const;

    std::uint64_t entriesAt_ = 0;
    std::uint32_t count_ = 0;
    std::uint32_t terminator_ = 0;
    std::vector<std::shared_ptr<const Page>> pages_;
    std::shared_ptr<RecordIndex> whole_;
};

}  // namespace dz
