/*
 * Turns the range dialog's date choices into an interval and tests records against it and against
 * the kind choices. ComputeInterval must run before InRange or PassStarts, which read only low,
 * high and wrapped.
 */
#include "exchange/range_filter.h"

namespace dz {

namespace {

bool PassesChoice(KindChoice choice, std::int32_t flag)
{
    switch (choice) {
    case KindChoice::Off: return flag == 0;
    case KindChoice::On: return flag != 0;
    case KindChoice::All: break;
    }
    return true;
}

}  // namespace

void ComputeInterval(RangeFilter& filter)
{
    filter.wrapped = false;
    // Without an after day the interval is [0, beforeDate).
    if (!filter.afterChecked) {
        filter.low = 0;
        filter.high = filter.beforeDate;
        return;
    }
    filter.low = filter.afterDate;
    // With no before day the interval runs up to the top value 0xFFFF, which is itself excluded.
    filter.high = filter.beforeChecked ? filter.beforeDate : PackedDate{0xFFFF};
    // With after 10 and before 5, low becomes 5 and high 10, and InRange keeps days below 5 and
    // from 10 on. Equal days give low equal to high, so every day passes.
    if (filter.beforeChecked && filter.afterDate >= filter.beforeDate) {
        filter.wrapped = true;
        filter.low = filter.beforeDate;
        filter.high = filter.afterDate;
    }
}

bool InRange(const RangeFilter& filter, PackedDate date)
{
    if (filter.wrapped) return date < filter.low || date >= filter.high;
    return filter.low <= date && date < filter.high;
}

std::vector<PackedDate> PassStarts(const RangeFilter& filter)
{
    if (filter.wrapped) return {0, filter.high};
    return {filter.low};
}

bool PassesKinds(const RangeFilter& filter, std::int32_t secret, std::int32_t toDo)
{
    return PassesChoice(filter.secret, secret) && PassesChoice(filter.toDo, toDo);
}

}  // namespace dz
