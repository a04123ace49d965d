#pragma once

#include <string>

namespace dz {

// The present moment in UTC as a calendar file's DTSTAMP wants it,
// "yyyymmddThhmmssZ".
std::string UtcStampNow();

}  // namespace dz
