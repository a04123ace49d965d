/*
 * Exports a schedule's items to a new CSV file. Range options after FILE and OUT.csv are read
 * before the schedule opens, so a usage mistake touches no file. The bytes are built in the
 * schedule's code page with the default settings' time style, then written with WriteNewFile.
 */
#include "calendar/unicode_text.h"
#include "exchange/csv_export.h"
#include "exchange/exchange_files.h"
#include "tool/headless_store.h"
#include "tool/range_options.h"
#include "tool/schedule_commands.h"
#include "tool/tool_settings.h"
#include "tool/usage_error.h"

namespace dz {

int ExportCsvCommand(const ToolArguments& arguments, std::ostream&, std::ostream& err)
{
    if (!HasWords(arguments, {"FILE", "OUT.csv"}, err)) return kToolUsage;
    const std::optional<RangeFilter> filter = RangeOptions(arguments, 2, err);
    if (!filter) return kToolUsage;
    HeadlessStore schedule;
    const std::u16string path = Utf8ToUtf16(arguments[0]);
    if (!schedule.Open(arguments[0], err)) return kToolFailure;
    const Settings settings = ToolSettings();
    const std::optional<std::string> bytes =
        CsvExportBytes(schedule.store, schedule.item, *filter, schedule.codePage, TimeStyleOf(settings.TimeFormat));
    // A failed build and a failed write are reported the same way: the first message the store's
    // UI recorded, or the fallback.
    if (!bytes || !WriteNewFile(schedule.files, schedule.ui, Utf8ToUtf16(arguments[1]), *bytes, path)) {
        err << schedule.Failure("the export failed") << '\n';
        return kToolFailure;
    }
    return kToolSuccess;
}

}  // namespace dz
