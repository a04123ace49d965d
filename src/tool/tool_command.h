#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace dz {

// Exit codes of duzarodivaz-tool.
inline constexpr int kToolSuccess = 0;
inline constexpr int kToolFailure = 1;
inline constexpr int kToolUsage = 2;

// The words of a command line after the command's name.
using ToolArguments = std::vector<std::string>;

// One command of the tool. `run` writes results to `out` and the one-line
// reason of a failure to `err`; it returns kToolUsage for a command line it
// cannot take (after saying what is wrong with it, when it can tell), and
// the usage text follows.
struct ToolCommand {
    std::string_view name;
    std::string_view usage;
    int (*run)(const ToolArguments& arguments, std::ostream& out, std::ostream& err);
};

}  // namespace dz
