#include "input/time_steps.h"

#include <algorithm>

namespace dz {

PackedTime StepTimeForward(PackedTime time, int step)
{
    if (time >= kLatestTime) return time;
    // Minutes rather than packed sums, so that steps of an hour or more
    // carry as correctly as small ones.
    return std::min(MinutesToTime(TimeToMinutes(time) + step), kLatestTime);
}

PackedTime StepTimeBack(PackedTime time, int step)
{
    const int minutes = TimeToMinutes(time);
    return minutes >= step ? MinutesToTime(minutes - step) : time;
}

std::optional<PackedTime> CompletedEndTime(PackedTime start, PackedTime duration)
{
    if (start >= kLatestTime) return std::nullopt;
    return std::min(AddTimes(start, duration), kLatestTime);
}

PackedTime NewItemEndTime(PackedTime start, PackedTime duration, int finalHour)
{
    return std::min(AddTimes(start, duration), MakePackedTime(finalHour, 0));
}

}  // namespace dz
