#pragma once

#include <string>

namespace dz {

// The desktop calendar the calendar export adds to: calendar.ics in the
// user's data folder under Pelrin, the folder made when missing.
std::u16string DefaultCalendarPath();

}  // namespace dz
