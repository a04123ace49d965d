#pragma once

#include "calendar/packed_date.h"
#include "platform/clock.h"

#include <optional>
#include <ostream>
#include <string>

namespace dz {

// A full date given on the command line as Y/M/D; nothing for anything else.
std::optional<PackedDate> DateOption(const std::string& text);

// The same for the value of `option`, saying on `err` what was wrong with a
// value that is no date.
std::optional<PackedDate> DateOption(const std::string& option, const std::string& text, std::ostream& err);

// A local minute given as "Y/M/D H:MM" (24-hour); nothing for anything else.
std::optional<LocalTime> MomentOption(const std::string& text);

}  // namespace dz
