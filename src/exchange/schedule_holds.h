#pragma once

#include "store/item_record.h"

namespace dz {

class ScheduleStore;

// Whether the store holds an item with the item's first day, start time
// (for an untimed item: any untimed item of that day), title and memo. Reads
// through `bound`, the store's bound record.
bool ScheduleHolds(ScheduleStore& store, ItemRecord& bound, const ItemRecord& item);

}  // namespace dz
