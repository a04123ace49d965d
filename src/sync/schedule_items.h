#pragma once

#include "calendar/packed_date.h"
#include "store/item_record.h"
#include "sync/sync_state.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace dz {

class CodePage;
class ScheduleStore;

// One item as the schedule holds it: its record (KeyDate and serial left
// out) and the days it has records on. A series whose single occurrences
// were deleted simply lacks those days.
struct ScheduleItem {
    std::uint32_t serial = 0;
    PackedDate itemDate = 0;
    std::uint8_t hasTime = 0;
    std::uint16_t startTime = 0;
    std::vector<std::uint8_t> record;  // when kept
    std::vector<PackedDate> days;
    std::uint64_t content = 0;
    ItemFingerprint fingerprint;
};

// An item's hash over what a calendar file can carry of it (the record
// with the fields only this program shows cleared, and its days), so that
// the schedule's item and the one read back from its file hash alike.
std::uint64_t SharedContentHash(const ItemRecord& item, const std::vector<PackedDate>& days);
ItemFingerprint FingerprintOf(const ItemRecord& item);

// The item as a schedule item of `serial`.
ScheduleItem ScheduleItemOf(const ItemRecord& item, std::vector<PackedDate> days, std::uint32_t serial);

// Every item of the store, read through `item`, its bound record: records
// of one serial, first day and start are one item. Nothing when the records could
// not be read. Their records are kept only when `keepRecords` (a sync that
// writes no calendar file never needs them). Room is made for `expected`
// items at first.
std::optional<std::vector<ScheduleItem>> ReadScheduleItems(ScheduleStore& store, ItemRecord& item, bool keepRecords,
                                                           std::size_t expected = 0);

// The days each occurrence of the item starts on: for an item over several
// days only the first of each occurrence.
std::vector<PackedDate> OccurrenceStarts(const ItemRecord& item, const std::vector<PackedDate>& days);

}  // namespace dz
