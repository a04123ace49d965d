#pragma once

#include <array>
#include <string_view>

namespace dz {

// The two-letter weekday codes of calendar-file rules, Sunday first as our
// weekday bits are.
inline constexpr std::array<std::string_view, 7> kRuleWeekdayCodes{"SU", "MO", "TU", "WE", "TH", "FR", "SA"};

}  // namespace dz
