#pragma once

#include "seams/clock.h"

namespace dz {

// The machine's own local time.
class SystemClock final : public Clock {
public:
    LocalTime Now() const override;
    std::uint64_t TickCount() const override;
};

}  // namespace dz
