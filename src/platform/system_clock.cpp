/*
 * Reads the machine's clock: Now gives the local calendar time and TickCount a monotonic
 * millisecond count.
 */
#include "platform/system_clock.h"

#include <chrono>
#include <ctime>

namespace dz {

LocalTime SystemClock::Now() const
{
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    // std::tm counts years from 1900 and months from 0, so both are shifted here.
    return LocalTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

std::uint64_t SystemClock::TickCount() const
{
    using namespace std::chrono;
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace dz
