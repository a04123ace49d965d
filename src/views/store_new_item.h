#pragma once

#include <functional>

namespace dz {

// Writes the current item into the schedule as a new item, one without an
// earlier version to replace: every occurrence and day when `all`, else the
// one record. With `flag` set the write runs on the background thread when
// the settings allow it, or directly followed by a redraw and the next
// alarm. True when the write was started or done.
using StoreNewItem = std::function<bool(bool all, bool flag)>;

}  // namespace dz
