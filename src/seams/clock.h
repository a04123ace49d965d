#pragma once

#include <cstdint>

namespace dz {

// The local wall-clock moment, as the calendar code wants it.
struct LocalTime {
    int year = 0;
    int month = 0;   // 1..12
    int day = 0;     // 1..31
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    int second = 0;  // 0..59
};

// Where "now" comes from. Tests replace it with a clock they can set.
class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalTime Now() const = 0;
    // Milliseconds from an arbitrary start; only differences mean anything.
    virtual std::uint64_t TickCount() const = 0;
};

}  // namespace dz
