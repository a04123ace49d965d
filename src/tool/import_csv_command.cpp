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

#include <array>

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

std::optional<ImportOptions> ImportOptionsOf(const ToolArguments& arguments)
{
    ImportOptions options;
    for (std::size_t i = 2; i < arguments.size(); i += 2) {
        if (i + 1 >= arguments.size()) return std::nullopt;
        const bool secret = arguments[i] == "--secret";
        if (!secret && arguments[i] != "--todo") return std::nullopt;
        const std::optional<FlagChoice> choice = ChoiceOf(secret ? kSecretWords : kToDoWords, arguments[i + 1]);
        if (!choice) return std::nullopt;
        (secret ? options.secret : options.toDo) = *choice;
    }
    return options;
}

}  // namespace

int ImportCsvCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err)
{
    if (arguments.size() < 2) return kToolUsage;
    const std::optional<ImportOptions> options = ImportOptionsOf(arguments);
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
    if (!StoreImportedItems(change.context, items)) {
        err << schedule.Failure("the items could not be stored") << '\n';
        return kToolFailure;
    }
    out << items.size() << " items imported\n";
    return kToolSuccess;
}

}  // namespace dz
