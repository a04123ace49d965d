/*
 * Exports the schedule's appointments to an ICS file for export-ics. Range options, --alarms among
 * them, follow FILE and OUT.ics. When OUT.ics exists, its events are read first and the
 * appointments are added to them. The whole calendar text is then written to OUT.ics, and the
 * number of appointments added is printed.
 */
#include "calendar/unicode_text.h"
#include "exchange/calendar_export.h"
#include "exchange/exchange_files.h"
#include "platform/ical_calendar_store.h"
#include "platform/utc_stamp.h"
#include "tool/calendar/calendar_commands.h"
#include "tool/headless_store.h"
#include "tool/input_file.h"
#include "tool/range_options.h"
#include "tool/usage_error.h"

namespace dz {

int ExportIcsCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err)
{
    if (!HasWords(arguments, {"FILE", "OUT.ics"}, err)) return kToolUsage;
    // Options are read from the third word on, after FILE and OUT.ics.
    const std::optional<RangeFilter> filter = RangeOptions(arguments, 2, err, "--alarms");
    if (!filter) return kToolUsage;
    HeadlessStore schedule;
    if (!schedule.Open(arguments[0], err)) return kToolFailure;
    // The appointments go into the calendar file as it is, if there is one.
    const std::u16string target = Utf8ToUtf16(arguments[1]);
    IcalCalendarStore calendar(UtcStampNow());
    if (schedule.files.Exists(arguments[1])) {
        const std::optional<std::string> text = ReadInputFile(schedule, arguments[1], err);
        if (!text) return kToolFailure;
        if (!calendar.Read(*text)) {
            err << arguments[1] << ": not a calendar file\n";
            return kToolFailure;
        }
    }
    const std::optional<int> added =
        ExportToCalendar(schedule.store, schedule.item, *filter, schedule.codePage, calendar);
    // A failed export and a failed write give the same message, built from the schedule's failure.
    if (!added || !WriteNewFile(schedule.files, schedule.ui, target, calendar.Text(), Utf8ToUtf16(arguments[0]))) {
        err << schedule.Failure("the export failed") << '\n';
        return kToolFailure;
    }
    out << *added << " appointments added\n";
    return kToolSuccess;
}

}  // namespace dz
