#pragma once

#include "tool/headless_store.h"

#include <optional>
#include <ostream>
#include <string>

namespace dz {

// The whole of a file a command reads in, or nothing after writing why to
// `err`.
std::optional<std::string> ReadInputFile(HeadlessStore& schedule, const std::string& path, std::ostream& err);

}  // namespace dz
