#pragma once

#include "exchange/range_filter.h"
#include "tool/tool_command.h"

#include <optional>
#include <ostream>
#include <string_view>

namespace dz {

// The range of an export from the words after its first `first` arguments:
// "--from Y/M/D" (that day on) and "--to Y/M/D" (before that day), as the
// range dialog takes them; a --from not earlier than the --to wraps. The
// flag `flag`, when given, sets exportAlarm. Nothing for any other word;
// a value that is no date is named on `err`.
std::optional<RangeFilter> RangeOptions(const ToolArguments& arguments, std::size_t first, std::ostream& err,
                                        std::string_view flag = {});

}  // namespace dz
