#pragma once

#include "seams/clock.h"

#include <string>

namespace dz {

// Starts the program with the command line "AppRunAtTime" at a registered
// local minute, whether or not it is running then. A program has at most
// one registration: a new one replaces the earlier.
class WakeUpService {
public:
    virtual ~WakeUpService() = default;
    // False when the moment could not be registered at all.
    virtual bool Register(const std::u16string& program, const LocalTime& moment) = 0;
    // Removes every registration of the program.
    virtual void Clear(const std::u16string& program) = 0;
    // Whether a registration is held that ends with this program, so that
    // closing the program would lose its alarm.
    virtual bool EndsWithProgram() const = 0;
};

}  // namespace dz
