/*
 * Imports items from a CSV file into a schedule. All options are checked before anything opens, so
 * a usage error leaves the schedule untouched. The header must name item fields. Each row is read
 * into ImportedItems, and the line number of every unreadable row is collected. The items are then
 * stored through the change context, and their count is printed.
 */
#include "calendar/day_count.h"
#include "calendar/packed_date.h"
#include "calendar/unicode_text.h"
#include "exchange/csv_import.h"
#include "exchange/imported_items.h"
#include "exchange/store_imported_items.h"
#include "platform/system_clock.h"
#include "tool/date_option.h"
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
// A word's index is its FlagChoice value: with --secret, "secret" gives 2 and "swap" gives 3.
constexpr ChoiceWords kSecretWords{"original", "normal", "secret", "swap"};
constexpr ChoiceWords kToDoWords{"original", "appointment", "todo", "swap"};

// Matching is exact and case-sensitive. An unknown word yields nothing, and the caller reports it.
std::optional<FlagChoice> ChoiceOf(const ChoiceWords& words, const std::string& word)
{
    for (std::size_t i = 0; i < words.size(); ++i)
        if (words[i] == word) return static_cast<FlagChoice>(i);
    return std::nullopt;
}

// The flag choices, and in `date` the day given with --date.
std::optional<ImportOptions> ImportOptionsOf(const ToolArguments& arguments, PackedDate& date, std::ostream& err)
{
    ImportOptions options;
    // Options start after FILE and IN.csv. Every option takes a value, so the index moves by two
    // words each time.
    for (std::size_t i = 2; i < arguments.size(); i += 2) {
        if (arguments[i] == "--date") {
            if (i + 1 >= arguments.size()) {
                MissingValue(arguments[i], "a date Y/M/D", err);
                return std::nullopt;
            }
            const std::optional<PackedDate> given = DateOption(arguments[i], arguments[i + 1], err);
            if (!given) return std::nullopt;
            // A later --date replaces an earlier one.
            date = *given;
            continue;
        }
        const bool secret = arguments[i] == "--secret";
        if (!secret && arguments[i] != "--todo") {
            UnexpectedWord(arguments, i, err);
            return std::nullopt;
        }
        const ChoiceWords& words = secret ? kSecretWords : kToDoWords;
        // For --secret this builds "original, normal, secret or swap". The same list serves both
        // the missing-value message and the wrong-word message.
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

}  // namespace

int ImportCsvCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err)
{
    if (!HasWords(arguments, {"FILE", "IN.csv"}, err)) return kToolUsage;
    // Rows without a date of their own fall on --date or today, the day the
    // program's cursor starts on.
    PackedDate rowDate = TodayDate(SystemClock());
    // rowDate stays today unless --date overwrites it here.
    const std::optional<ImportOptions> options = ImportOptionsOf(arguments, rowDate, err);
    if (!options) return kToolUsage;
    HeadlessChange change;
    HeadlessStore& schedule = change.schedule;
    if (!schedule.Open(arguments[0], err)) return kToolFailure;
    const std::optional<std::string> bytes = ReadInputFile(schedule, arguments[1], err);
    if (!bytes) return kToolFailure;
    // The header is checked before any row is read, so a file that is not CSV gets one message
    // rather than a skip notice for every row.
    if (!CsvHeaderNamesFields(*bytes, schedule.codePage)) {
        err << arguments[1]
            << ": not a CSV file of items (its first line names no field of an item, such as \"表題\" or \"開始\"); "
               "nothing imported\n";
        return kToolFailure;
    }
    const ItemTextReading reading{schedule.codePage, TimeStyleOf(change.settings.TimeFormat),
                                  ItemTextDefaultsOf(change.settings), rowDate, ItemTextOrigin::CsvImport};
    std::vector<int> skipped;
    ImportedItems items;
    ReadCsvItems(
        *bytes, *options, reading, [&items](const ItemRecord& item) { items.Add(item); },
        [&skipped](int line) { skipped.push_back(line); });
    // Each skipped row is reported as FILE:LINE, so it can be found in the input.
    for (const int line : skipped)
        err << arguments[1] << ":" << line << ": not imported: no title, or a date or time that does not read\n";
    // Storing nothing and calling it done would hide a wrong file.
    if (items.empty() && !skipped.empty()) {
        // This is reached only when rows existed and every one was skipped. A file with a header
        // and no rows still stores nothing and reports 0 items imported.
        err << arguments[1] << ": no row could be read; nothing was imported\n";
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
