#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <utility>

namespace dz::tool_test {

// What a shell command line prints on its standard output, and its exit
// status; for the installed programs, as a script meets them.
inline std::pair<std::string, int> CommandOutput(const std::string& commandLine)
{
    std::string text;
    FILE* pipe = popen(commandLine.c_str(), "r");
    if (pipe == nullptr) return {text, -1};
    char buffer[4096];
    for (std::size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, read);
    const int status = pclose(pipe);
    return {text, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

}  // namespace dz::tool_test
