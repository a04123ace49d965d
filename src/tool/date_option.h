#pragma once

#include "calendar/packed_date.h"
#include "platform/clock.h"

#include <optional>
#include <string>

namespace dz {

// A full date given on the command line as Y/M/D; nothing for anything else.
std::optional<PackedDate> DateOption(const std::string& text);

// A local minute given as "Y/M/D H:MM" (24-hour); nothing for anything else.
std::optional<LocalTime> MomentOption(const std::string& text);

}  // namespace dz
