#pragma once

#include "seams/wake_up_service.h"

namespace dz {

// Registers with the first service and, where that one cannot, with the
// second; a registration lives in only one of them at a time.
class FallbackWakeUpService final : public WakeUpService {
public:
    FallbackWakeUpService(WakeUpService& first, WakeUpService& second) : first_(first), second_(second) {}

    bool Register(const std::u16string& program, const LocalTime& moment) override;
    void Clear(const std::u16string& program) override;
    bool EndsWithProgram() const override { return first_.EndsWithProgram() || second_.EndsWithProgram(); }

private:
    WakeUpService& first_;
    WakeUpService& second_;
};

}  // namespace dz
