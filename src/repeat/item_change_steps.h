#pragma once

#include "repeat/item_change.h"
#include "store/change_runner.h"

#include <cstdint>

namespace dz {

// The steps that an item's save and its delete share, around the run of
// inserts and deletes that each makes of its own.

// Begins a change, when one may begin: until the last background run has
// been polled to its end, that run owns the working copy and the record
// buffer, and nothing may begin. Once begun (the schedule's lock held, the
// schedule read afresh when another program replaced it) the change ends
// with its commit, or with ItemChangeNotRun when it goes no further.
bool BeginItemChange(const ItemChangeContext& context);

// Ends a begun change that will not be prepared; false, for returning.
bool ItemChangeNotRun(const ItemChangeContext& context);
// Prepares the working copy, then hands `run` to the runner: to its second
// thread when the style and the Background setting allow, with
// `busySerial` as the serial the views leave out meanwhile; otherwise on
// this thread, committed and then, for the Interactive style, followed by
// afterCommit, all under the wait cursor. True when the run started in the
// background or the change reached the schedule.
bool PrepareAndRunChange(const ItemChangeContext& context, SaveStyle style, std::uint32_t busySerial,
                         ChangeRunner::Run run);

}  // namespace dz
