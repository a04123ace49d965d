#pragma once

#include "seams/processes.h"

namespace dz {

// Processes through posix_spawnp. A started program is waited for by a
// thread of its own, so that it never lingers as a zombie.
class PosixProcesses final : public Processes {
public:
    bool Start(const std::string& program, const std::vector<std::string>& arguments) override;
    int Run(const std::string& program, const std::vector<std::string>& arguments) override;
};

}  // namespace dz
