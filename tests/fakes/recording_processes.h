#pragma once

#include "seams/processes.h"

#include <string>
#include <vector>

namespace dz {

// Records every program it is asked to start or run, as one line of its
// words; answers with the results the test sets.
class RecordingProcesses final : public Processes {
public:
    bool Start(const std::string& program, const std::vector<std::string>& arguments) override
    {
        started.push_back(Words(program, arguments));
        return startSucceeds;
    }

    int Run(const std::string& program, const std::vector<std::string>& arguments) override
    {
        ran.push_back(Words(program, arguments));
        return runStatus;
    }

    // The program and its arguments, each in brackets so blanks show.
    static std::string Words(const std::string& program, const std::vector<std::string>& arguments)
    {
        std::string line = "[" + program + "]";
        for (const std::string& argument : arguments) line += " [" + argument + "]";
        return line;
    }

    std::vector<std::string> started;
    std::vector<std::string> ran;
    bool startSucceeds = true;
    int runStatus = 0;
};

}  // namespace dz
