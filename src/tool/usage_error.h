#pragma once

#include "tool/tool_command.h"

#include <cstddef>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

namespace dz {

// Says on `err`, in one line, why a command line cannot be taken, and
// returns kToolUsage; the command's usage line follows it.
int UsageError(std::ostream& err, std::string_view reason);

// A word of the command line in quotes, as the reasons name it.
std::string Quoted(std::string_view word);

// The word at `at`, which the command does not take.
int UnexpectedWord(const ToolArguments& arguments, std::size_t at, std::ostream& err);

// The option at the end of the command line, without its value.
int MissingValue(const std::string& option, std::string_view value, std::ostream& err);

// Reads a command line "FILE [OPTION VALUE]" with the one `option` whose
// value is described as `value`; `given` points at the VALUE when there is
// one. False for any other command line, after saying why on `err`.
bool FileAndOption(const ToolArguments& arguments, std::string_view option, std::string_view value,
                   const std::string*& given, std::ostream& err);

// Checks that the command line begins with the words `names` (such as FILE
// and DEST); with `exactly`, that nothing follows them. Says what is missing
// or too many on `err`.
bool HasWords(const ToolArguments& arguments, std::initializer_list<std::string_view> names, std::ostream& err,
              bool exactly = false);

}  // namespace dz
