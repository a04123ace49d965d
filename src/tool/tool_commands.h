#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace dz {

// Exit codes of duzarodivaz-tool.
inline constexpr int kToolSuccess = 0;
inline constexpr int kToolFailure = 1;
inline constexpr int kToolUsage = 2;

// Runs one command line of the tool (without the program name), writing
// results to `out` and the one-line reason of a failure to `err`.
int RunToolCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace dz
