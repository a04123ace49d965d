#pragma once

#include "seams/processes.h"
#include "seams/wake_up_service.h"

#include <string>
#include <vector>

namespace dz {

// Wake-ups as transient timers of the user's systemd. A timer starts the
// program with "AppRunAtTime" even when it is not running; being persistent
// and on the wall clock, it fires a moment that passed during a suspend as
// soon as the machine wakes. Each registration is a timer of its own name,
// since the program a timer started runs on as that timer's service; the
// names share a prefix made from the program's path, by which they are
// cleared. Clearing stops the timers only, never a running program.
class SystemdWakeUpService final : public WakeUpService {
public:
    // `environment` holds NAME=VALUE settings the started program needs to
    // reach the desktop, which the user's systemd may not have.
    SystemdWakeUpService(Processes& processes, std::vector<std::string> environment);

    bool Register(const std::u16string& program, const LocalTime& moment) override;
    void Clear(const std::u16string& program) override;
    bool EndsWithProgram() const override { return false; }

    // The timers' names for the program, up to the part that tells them apart.
    static std::string UnitPrefix(const std::u16string& program);

private:
    Processes& processes_;
    std::vector<std::string> environment_;
    int registrations_ = 0;
};

// The NAME=VALUE settings of this session that a program started by the
// user's systemd needs for the desktop: display, sound, message bus.
std::vector<std::string> DesktopEnvironment();

}  // namespace dz
