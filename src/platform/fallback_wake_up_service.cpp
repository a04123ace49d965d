/*
 * Registers with the first service and, on success, clears the program from the second; otherwise
 * it falls back to the second. Clear clears both.
 */
#include "platform/fallback_wake_up_service.h"

namespace dz {

bool FallbackWakeUpService::Register(const std::u16string& program, const LocalTime& moment)
{
    if (first_.Register(program, moment)) {
        second_.Clear(program);
        return true;
    }
    return second_.Register(program, moment);
}

void FallbackWakeUpService::Clear(const std::u16string& program)
{
    first_.Clear(program);
    second_.Clear(program);
}

}  // namespace dz
