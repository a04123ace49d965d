#pragma once

#include "seams/wake_up_service.h"

#include <optional>
#include <string>
#include <vector>

namespace dz {

// Keeps the one registration a real service would hold, and a log of every
// call in the order made.
class RecordingWakeUpService final : public WakeUpService {
public:
    struct Call {
        std::u16string program;
        std::optional<LocalTime> moment;  // nothing for a clear
    };

    bool Register(const std::u16string& program, const LocalTime& moment) override
    {
        calls.push_back({program, moment});
        if (!accepts) return false;
        registered = moment;
        return true;
    }

    void Clear(const std::u16string& program) override
    {
        calls.push_back({program, std::nullopt});
        registered.reset();
    }

    bool EndsWithProgram() const override { return registered && endsWithProgram; }

    // How many registrations the calls since the last clear have made.
    int RegistrationsSinceClear() const
    {
        int count = 0;
        for (const Call& call : calls) count = call.moment ? count + 1 : 0;
        return count;
    }

    std::vector<Call> calls;
    std::optional<LocalTime> registered;
    bool accepts = true;
    bool endsWithProgram = false;  // as a service inside the program
};

}  // namespace dz
