#pragma once

#include <compare>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace dz {

// A date and time as a clock on the wall of one zone shows it.
struct WallClock {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    friend bool operator==(const WallClock&, const WallClock&) = default;
    friend auto operator<=>(const WallClock&, const WallClock&) = default;
};

// The occurrences of an RFC 5545 recurrence rule from `start`, its own
// start first, found the plain way: every moment from the start on is
// tested against each part of the rule, with what the rule leaves open
// taken from the start. It is slow but shares nothing with a library's
// expansion, so the two can check each other. `until` is the rule's UNTIL
// on the start's clock (the caller converts it; COUNT is read from the
// text). The walk ends after 2077 and after `limit` occurrences. Nothing
// when the rule has a part this walk does not read (BYSETPOS, a numbered
// weekday where it has no meaning), when the start is not an occurrence
// of the rule, or when the walk would test too many moments.
std::optional<std::vector<WallClock>> WalkRecurrence(std::string_view rule, WallClock start,
                                                     std::optional<WallClock> until, std::size_t limit);

}  // namespace dz
