#pragma once

#include "seams/clock.h"
#include "seams/wake_up_service.h"

#include <QTimer>

#include <functional>
#include <optional>

namespace dz {

// Wake-ups while the program runs, where no service outside it can start
// it: the registered minute is watched on a timer and, once it has come,
// `due` is called. Watching the clock rather than a countdown keeps to the
// wall clock across a suspend or a change of the time.
class InProcessWakeUpService final : public WakeUpService {
public:
    InProcessWakeUpService(const Clock& clock, std::function<void()> due);

    bool Register(const std::u16string& program, const LocalTime& moment) override;
    void Clear(const std::u16string& program) override;
    bool EndsWithProgram() const override { return Registered(); }

    // Calls `due` when the registered minute has come; the timer calls it.
    void Poll();
    bool Registered() const { return moment_.has_value(); }

private:
    const Clock& clock_;
    std::function<void()> due_;
    std::optional<LocalTime> moment_;
    QTimer timer_;
};

}  // namespace dz
