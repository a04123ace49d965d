#pragma once

#include "calendar/packed_date.h"

#include <cstdint>
#include <vector>

namespace dz {

// Which items a range takes by kind, as the range dialog's radio groups
// offer it: 0 all, 1 normal (or appointment) items only, 2 secret (or ToDo)
// items only.
enum class KindChoice { All = 0, Off = 1, On = 2 };

// The range dialog's choices and the interval they make. 設定日以後
// includes its day and 設定日以前 excludes its day; when both are set and
// the after day is not earlier than the before day, the range wraps: it
// keeps what lies before the before day and what lies from the after day on.
struct RangeFilter {
    bool afterChecked = false;
    PackedDate afterDate = 0;
    bool beforeChecked = false;
    PackedDate beforeDate = 0;
    KindChoice secret = KindChoice::All;
    KindChoice toDo = KindChoice::All;
    bool exportAlarm = false;  // the calendar export's reminders

    // The interval, set by ComputeInterval.
    PackedDate low = 0;
    PackedDate high = 0xFFFF;
    bool wrapped = false;
};

void ComputeInterval(RangeFilter& filter);

// Whether a record's day lies in the computed interval.
bool InRange(const RangeFilter& filter, PackedDate date);

// The days a scan of the interval starts its passes from, in key order: the
// low day, or for a wrapped interval day 0 and the high day.
std::vector<PackedDate> PassStarts(const RangeFilter& filter);

// Whether a record with these flags passes both kind choices.
bool PassesKinds(const RangeFilter& filter, std::int32_t secret, std::int32_t toDo);

}  // namespace dz
