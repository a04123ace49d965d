#pragma once

#include <optional>
#include <ostream>

namespace dz {

// `duzarodivaz --help` and `duzarodivaz --version` answer on `out` and end
// the program before any window or instance check; an option the program
// does not know (Qt's own pass) is named on `err` and ends it with exit code
// 2. They return the exit code. Any other command line gets nothing and
// starts the program.
std::optional<int> AnswerInformationRequest(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace dz
