#pragma once

#include "exchange/range_filter.h"
#include "repeat/item_change.h"

namespace dz {

// Deletes every stored record whose day lies in the range and that passes
// the kind choices: each day of a multi-day item and each occurrence of a
// repeating item on its own, so those outside the range stay. The deletes
// go to a working copy held as a file, whatever the FileMode setting, and
// are committed as one change that 戻す takes back; a failure part-way
// leaves the schedule as it was. False when nothing was committed.
bool DeleteRange(const ItemChangeContext& context, const RangeFilter& filter);

}  // namespace dz
