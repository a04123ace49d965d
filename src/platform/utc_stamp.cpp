/*
 * Formats the present UTC time with gmtime_r and strftime; the 16-character result fits the
 * 32-byte buffer.
 */
#include "platform/utc_stamp.h"

#include <ctime>

namespace dz {

std::string UtcStampNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    return stamp;
}

}  // namespace dz
