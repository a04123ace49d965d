#pragma once

#include <string>
#include <vector>

namespace dz {

// Other programs, always started from an argument list and never through
// a shell, so that no text given to them is read as a command.
class Processes {
public:
    virtual ~Processes() = default;
    // Starts the program and leaves it running; false when it could not be
    // started at all. A program without a slash is looked up in PATH.
    virtual bool Start(const std::string& program, const std::vector<std::string>& arguments) = 0;
    // Runs the program with its output discarded and waits for it: its exit
    // status, or -1 when it could not be started or did not exit normally.
    virtual int Run(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

}  // namespace dz
