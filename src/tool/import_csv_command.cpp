#include "calendar/day_count.h"
#include "calendar/packed_date.h"
#include "calendar/unicode_text.h"
#include "exchange/csv_import.h"
#include "exchange/imported_items.h"
#include "exchange/store_imported_items.h"
#include "platform/system_clock.h"
#include "tool/headless_change.h"
#include "tool/input_file.h"
#include "tool/schedule_commands.h"
#include "tool/tool_settings.h"
#include "tool/usage_error.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace dz {

namespace {

// The words of a flag choice, in the order of its values.
using ChoiceWords = std::array<std::string_view, 4>;
constexpr ChoiceWords kSecretWords{"original", "normal", "secret", "swap"};
constexpr ChoiceWords kToDoWords{"original", "appointment", "todo", "swap"};

std::optional<FlagChoice> ChoiceOf(const ChoiceWords& words, const std::string& word)
{
    for (std::size_t i = 0; i < words.size(); ++i)
        if (words[i] == word) return static_cast<FlagChoice>(i);
    return std::nullopt;
}

std::optional<ImportOptions> ImportOptionsOf(const ToolArguments& arguments, std::ostream& err)
{
    ImportOptions options;
    for (std::size_t i = 2; i < arguments.size(); i += 2) {
        const bool secret = arguments[i] == "--secret";
        if (!secret && arguments[i] != "--todo") {
            UnexpectedWord(arguments, i, err);
            return std::nullopt;
        }
        const ChoiceWords& words = secret ? kSecretWords : kToDoWords;
        const std::string wordList = std::string(words[0]) + ", " + std::string(words[1]) + ", " +
                                     std::string(words[2]) + " or " + std::string(words[3]);
        if (i + 1 >= arguments.size()) {
            MissingValue(arguments[i], wordList, err);
            return std::nullopt;
        }
        const std::optional<FlagChoice> choice = ChoiceOf(words, arguments[i + 1]);
        if (!choice) {
            UsageError(err, arguments[i] + ": " + Quoted(arguments[i + 1]) + " is not one of " + wordList);
            return std::nullopt;
        }
        (secret ? options.secret : options.toDo) = *choice;
    }
    return options;
}

// Nothing at all, or a line of captions and nothing after it, as an export
// of an empty range writes: a CSV file without items. Any other text that
// gives no item is not a CSV file of items.
bool HeaderAlone(std::string_view bytes)
{
    const std::size_t lineEnd = std::min(bytes.find('\n'), bytes.size());
    const std::string_view first = bytes.substr(0, lineEnd);
    const std::string_view rest = bytes.substr(lineEnd);
    return (first.empty() || first.starts_with('"')) && rest.find_first_not_of("\r\n") == std::string_view::npos;
}

}  // namespace

int ImportCsvCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err)
{
    if (!HasWords(arguments, {"FILE", "IN.csv"}, err)) return kToolUsage;
    const std::optional<ImportOptions> options = ImportOptionsOf(arguments, err);
    if (!options) return kToolUsage;
    HeadlessChange change;
    HeadlessStore& schedule = change.schedule;
    if (!schedule.Open(arguments[0], err)) return kToolFailure;
    const std::optional<std::string> bytes = ReadInputFile(schedule, arguments[1], err);
    if (!bytes) return kToolFailure;
    // Rows without a date of their own are keyed on today, the day the
    // program's cursor starts on.
    const ItemTextReading reading{schedule.codePage, TimeStyleOf(change.settings.TimeFormat),
                                  ItemTextDefaultsOf(change.settings), TodayDate(SystemClock()),
                                  ItemTextOrigin::CsvImport};
    ImportedItems items;
    ReadCsvItems(*bytes, *options, reading, [&items](const ItemRecord& item) { items.Add(item); });
    // Storing nothing and calling it done would hide a wrong file.
    if (items.empty() && !HeaderAlone(*bytes)) {
        err << arguments[1]
            << ": not a CSV file of items (a line of captions such as \"表題\",\"開始\", then a line per item); "
               "nothing imported\n";
        return kToolFailure;
    }
    if (!StoreImportedItems(change.context, items)) {
        err << schedule.Failure("the items could not be stored") << '\n';
        return kToolFailure;
    }
    out << items.size() << " items imported\n";
    return kToolSuccess;
}

}  // namespace dz
