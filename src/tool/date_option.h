#pragma once

#include "calendar/packed_date.h"

#include <optional>
#include <string>

namespace dz {

// A full date given on the command line as Y/M/D; nothing for anything else.
std::optional<PackedDate> DateOption(const std::string& text);

}  // namespace dz
