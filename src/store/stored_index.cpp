/*
 * Looks up a schedule's sorted index of key dates and record offsets. Pages are read and checked
 * on demand, then cached as shared, immutable pages. FirstWhere binary-searches through EntryAt,
 * which answers from the whole index when it is held and from PageAt otherwise.
 */
#include "store/stored_index.h"

#include "seams/file_system.h"
#include "store/record_index.h"

#include <algorithm>

namespace dz {

namespace {

constexpr std::uint32_t PageCount(std::uint32_t entries)
{
    // Rounds up, so a partial last page still counts: 1000 entries make 2 pages.
    return (entries + StoredIndex::kPageEntries - 1) / StoredIndex::kPageEntries;
}

bool Before(const IndexEntry& before, const IndexEntry& after)
{
    // Both the key and the offset must strictly grow across a page boundary.
    return before.key < after.key && before.offset < after.offset;
}

}  // namespace

StoredIndex::StoredIndex(RecordIndex whole, std::uint32_t terminator)
    : count_(static_cast<std::uint32_t>(whole.size())),
      terminator_(terminator),
      whole_(std::make_shared<RecordIndex>(std::move(whole)))
{}

std::optional<StoredIndex> StoredIndex::Open(File& file, std::uint64_t entriesAt, std::uint32_t count,
                                             std::uint32_t terminator)
{
    StoredIndex index;
    index.entriesAt_ = entriesAt;
    index.count_ = count;
    index.terminator_ = terminator;
    // An empty index is accepted only for an area whose terminator lies at 0.
    if (count == 0) return terminator == 0 ? std::optional(std::move(index)) : std::nullopt;
    index.pages_.resize(PageCount(count));
    if (!index.PageAt(file, 0) || !index.PageAt(file, PageCount(count) - 1)) return std::nullopt;
    return index;
}

std::optional<IndexEntry> StoredIndex::FirstWhere(File& file, const std::function<bool(std::uint32_t key)>& reached)
{
    std::uint32_t low = 0;
    std::uint32_t high = count_;
    // The last page was read at the opening: a search past every date, as
    // a reading to the end makes, needs no other.
    if (count_ != 0) {
        const std::optional<IndexEntry> last = EntryAt(file, count_ - 1);
        if (!last) return std::nullopt;
        // Since reached turns true at some point and stays true, a false last key means no entry
        // qualifies, and the binary search is skipped.
        if (!reached(last->key)) return IndexEntry{kPastEveryKeyDate, terminator_};
    }
    // Lower-bound search: low only rises past entries that fail, and high only falls to entries
    // that pass, so they meet at the first passing entry.
    while (low < high) {
        const std::uint32_t middle = low + (high - low) / 2;
        const std::optional<IndexEntry> entry = EntryAt(file, middle);
        if (!entry) return std::nullopt;
        if (reached(entry->key)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    if (low == count_) return IndexEntry{kPastEveryKeyDate, terminator_};
    return EntryAt(file, low);
}

std::optional<IndexEntry> StoredIndex::FirstNotBelow(File& file, std::uint32_t key)
{
    return FirstWhere(file, [key](std::uint32_t entryKey) { return entryKey >= key; });
}

const RecordIndex* StoredIndex::Whole(File& file)
{
    if (whole_) return whole_.get();
    RecordIndex whole(count_);
    if (count_ != 0 && !file.ReadAt(entriesAt_, StoredBytesOf(whole).data(), StoredBytesOf(whole).size())) {
        return nullptr;
    }
    FromStoredOrder(whole);
    // The whole index is checked against the area including its terminator; only after that check
    // passes does it replace the pages, which EntryAt then no longer consults.
    if (!FitsRecordArea(whole, terminator_ + kTerminatorSize)) return nullptr;
    whole_ = std::make_shared<RecordIndex>(std::move(whole));
    pages_.clear();
    return whole_.get();
}

RecordIndex StoredIndex::TakeWhole()
{
    RecordIndex taken;
    // The vector is moved out only when no other copy of the index shares it; otherwise those
    // copies keep theirs and this one copies.
    if (whole_) taken = whole_.use_count() == 1 ? std::move(*whole_) : *whole_;
    *this = {};
    return taken;
}

std::optional<IndexEntry> StoredIndex::EntryAt(File& file, std::uint32_t at)
{
    if (whole_) return (*whole_)[at];
    const Page* page = PageAt(file, at / kPageEntries);
    if (!page) return std::nullopt;
    return (*page)[at % kPageEntries];
}

const StoredIndex::Page* StoredIndex::PageAt(File& file, std::uint32_t page)
{
    if (pages_[page]) return pages_[page].get();
    const std::uint32_t first = page * kPageEntries;
    // The last page may be short: with 1000 entries, page 1 starts at entry 512 and holds 488.
    Page entries(std::min(kPageEntries, count_ - first));
    const std::span<std::uint8_t> bytes = StoredBytesOf(entries);
    if (!file.ReadAt(entriesAt_ + std::uint64_t{first} * kIndexEntrySize, bytes.data(), bytes.size())) {
        return nullptr;
    }
    FromStoredOrder(entries);
    // Page 0 must begin at offset 0, the start of the record area.
    const bool fits = EntriesFitArea(entries, terminator_) && (page != 0 || entries.front().offset == 0) &&
                      FitsNeighbours(page, entries);
    if (!fits) return nullptr;
    // A page is stored only after it passes, so a failed read leaves its slot empty and a later
    // lookup tries again.
    pages_[page] = std::make_shared<const Page>(std::move(entries));
    return pages_[page].get();
}

// Pages are checked one by one as they are read; each is also checked
// against the pages beside it that were read before, so that the pages a
// search has seen never disagree about the order of the dates.
bool StoredIndex::FitsNeighbours(std::uint32_t page, const Page& entries) const
{
    if (page > 0 && pages_[page - 1] && !Before(pages_[page - 1]->back(), entries.front())) return false;
    return page + 1 >= pages_.size() || !pages_[page + 1] || Before(entries.back(), pages_[page + 1]->front());
}

}  // namespace dz
