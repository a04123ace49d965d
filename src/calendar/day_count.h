#pragma once

#include "calendar/packed_date.h"

namespace dz {

class Clock;

// The date of the clock's day.
PackedDate TodayDate(const Clock& clock);

// Days from one full date to another: negative when `to` comes first.
int DaysBetween(PackedDate from, PackedDate to);

}  // namespace dz
