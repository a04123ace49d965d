#pragma once

#include "seams/clock.h"

namespace dz {

// A clock that stands still until the test moves it.
class FakeClock final : public Clock {
public:
    LocalTime Now() const override { return now; }
    std::uint64_t TickCount() const override { return ticks; }

    LocalTime now{2001, 11, 28, 9, 0, 0};
    std::uint64_t ticks = 0;
};

}  // namespace dz
