#pragma once

#include "exchange/imported_items.h"
#include "repeat/item_change.h"
#include "store/item_record.h"

#include <vector>

namespace dz {

// Stores every item as a new one, with all the days of all its
// occurrences, in one change of the schedule that 戻す takes back as a
// whole: a failure part-way leaves the schedule as it was. Each item gets a
// serial of its own, so that items sharing a day and a start time stay
// apart. Runs on the calling thread without a redraw; nothing to store
// changes nothing. False when the change could not begin or did not reach
// the schedule.
bool StoreImportedItems(const ItemChangeContext& context, const ImportedItems& items);

// The same for items held whole, each leaving out the occurrences of its
// rule that `leftOut` lists for it (see ImportedItemsOf).
bool StoreImportedItems(const ItemChangeContext& context, const std::vector<ItemRecord>& items,
                        const std::vector<std::vector<PackedDate>>& leftOut = {});

}  // namespace dz
