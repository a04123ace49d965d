#pragma once

#include "store/schedule_layout.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace dz {

// The first entry whose key is not below `key`; end() when there is none.
RecordIndex::const_iterator FirstEntryNotBelow(const RecordIndex& index, std::uint32_t key);

// Whether an index read from a file can describe a record area of
// `dataSize` bytes: its entries fit the area (below), the first one points
// at the first record, and there are no entries at all when the area holds
// only its terminator.
bool FitsRecordArea(const RecordIndex& index, std::uint32_t dataSize);

// Whether a run of entries read from a file can lie in a record area whose
// terminator is at `terminator`: dates in ascending order, each pointing at
// a record after the previous date's, none at or past the terminator.
bool EntriesFitArea(std::span<const IndexEntry> entries, std::uint32_t terminator);

// The index once a record of `date` has been inserted at `position`,
// moving everything from there up by `growth` bytes. A new date gets its
// entry at the position; the entry of an existing date stays where it is.
RecordIndex IndexAfterInsert(RecordIndex index, std::uint32_t date, std::uint32_t position, std::uint32_t growth,
                             bool dateIsNew);

// The index once the `removed` bytes of the record at `position` are gone:
// a date left without records loses its entry and later entries move down.
// nullopt when an entry points into the removed record, which only a
// damaged index does. `terminator` is where the record area's terminator is.
std::optional<RecordIndex> IndexAfterDelete(const RecordIndex& index, std::uint32_t position, std::uint32_t removed,
                                            std::uint32_t terminator);

// The index as the file stores it: the count, then the entries.
std::vector<std::uint8_t> EncodeIndex(const RecordIndex& index);

// The entries' bytes, laid out as the file stores them after the count, so
// that an index of the right size is read straight into; FromStoredOrder
// then turns what was read into the host's numbers. A schedule of 100 000
// records has an index of a quarter megabyte, and a one-day list from a
// script pays for every pass over it.
std::span<std::uint8_t> StoredBytesOf(RecordIndex& index);
void FromStoredOrder(RecordIndex& index);

}  // namespace dz
