#pragma once

#include "repeat/item_change.h"

#include <functional>

namespace dz {

// Deletes the records of the current item, all of its days or the one of
// its KeyDate, as DeleteItemOccurrences does. True when the delete ran or
// started.
using DeleteCurrentItem = std::function<bool(Occurrences occurrences)>;

}  // namespace dz
