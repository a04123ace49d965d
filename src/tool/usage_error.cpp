/*
 * Shapes the one-line reasons for refusing a command line and checks word counts. Each helper
 * writes to err and gives kToolUsage or false, leaving the usage line to RunToolCommand.
 */
#include "tool/usage_error.h"

namespace dz {

int UsageError(std::ostream& err, std::string_view reason)
{
    err << reason << '\n';
    return kToolUsage;
}

// Quotes inside the word are not escaped.
std::string Quoted(std::string_view word) { return "\"" + std::string(word) + "\""; }

int UnexpectedWord(const ToolArguments& arguments, std::size_t at, std::ostream& err)
{
    const std::string& word = arguments[at];
    // A word with the leading "--" is called an option the command lacks; any other word is an
    // extra.
    if (word.starts_with("--")) return UsageError(err, Quoted(word) + " is not an option of this command");
    return UsageError(err, Quoted(word) + " is one word too many");
}

int MissingValue(const std::string& option, std::string_view value, std::ostream& err)
{
    return UsageError(err, option + " needs " + std::string(value) + " after it");
}

// For option "--now": ["a.adb"] gives true with `given` null; ["a.adb","--now"] says the value is
// missing; ["a.adb","--x","v"] names "--x"; ["a.adb","--now","v","w"] names "w" as one too many.
bool FileAndOption(const ToolArguments& arguments, std::string_view option, std::string_view value,
                   const std::string*& given, std::ostream& err)
{
    // Cleared first, so every false return leaves it null.
    given = nullptr;
    if (!HasWords(arguments, {"FILE"}, err)) return false;
    if (arguments.size() == 1) return true;
    if (arguments[1] != option || arguments.size() > 3) {
        UnexpectedWord(arguments, arguments[1] != option ? 1 : 3, err);
        return false;
    }
    if (arguments.size() == 2) {
        MissingValue(arguments[1], value, err);
        return false;
    }
    given = &arguments[2];
    return true;
}

bool HasWords(const ToolArguments& arguments, std::initializer_list<std::string_view> names, std::ostream& err,
              bool exactly)
{
    if (arguments.size() < names.size()) {
        // Names the first missing word: for names FILE and DEST with one argument, "DEST is
        // missing".
        UsageError(err, std::string(names.begin()[arguments.size()]) + " is missing");
        return false;
    }
    if (exactly && arguments.size() > names.size()) {
        // The first word past the names is the one reported.
        UnexpectedWord(arguments, names.size(), err);
        return false;
    }
    return true;
}

}  // namespace dz
