#pragma once

#include "repeat/before_copy.h"
#include "repeat/item_change.h"
#include "store/item_record.h"

namespace dz {

// Writes `item` as one record per day of every occurrence of its rule (or
// per day of its one occurrence, or as the single record of its ItemDate),
// replacing, when the before copy says an existing item is being edited,
// the records that item had. The item's Serial becomes the schedule's
// present generation, which all its new records carry. False when nothing
// could start or the change did not reach the schedule; a failed change
// leaves the schedule as it was.
bool StoreItemWithOccurrences(const ItemChangeContext& context, ItemRecord& item, const BeforeCopy& before,
                              Occurrences occurrences, SaveStyle style);

// Deletes the records of `item` as read from the store: every day of every
// occurrence walked from its ItemDate, the days of the occurrence at its
// KeyDate for an item that does not repeat, or only the record of its
// KeyDate. Goes to the background when the Background setting asks for it.
bool DeleteItemOccurrences(const ItemChangeContext& context, const ItemRecord& item, Occurrences occurrences);

}  // namespace dz
