#pragma once

#include "calendar/packed_date.h"

#include <optional>
#include <string>
#include <string_view>

namespace dz {

// "y/m/d" for a full date, "m/d" for a year-less one and "d" for a bare day.
std::u16string FormatDate(PackedDate date);

// Reads the three forms FormatDate writes, telling them apart by the number
// of pieces between slashes; pieces past the third are ignored. Each piece is
// read from its leading digits. The year is taken literally (01 is not 2001)
// and must lie in 1951..2077; the day must exist in its month, where a
// year-less February has 28 days.
std::optional<PackedDate> ParseDate(std::u16string_view text);

}  // namespace dz
