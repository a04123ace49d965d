/*
 * Imports the events of an ICS file into the schedule for import-ics. The file is read and parsed,
 * ItemsOfCalendar turns its events into items, and StoreImportedItems stores them. ScheduleHolds
 * is given to ItemsOfCalendar so it can ask whether the schedule already holds an item. The counts
 * of imported and present items are printed, then each refused event by its summary, then each
 * note.
 */
#include "calendar/day_count.h"
#include "calendar/unicode_text.h"
#include "exchange/calendar_events.h"
#include "exchange/calendar_import.h"
#include "exchange/schedule_holds.h"
#include "exchange/store_imported_items.h"
#include "platform/system_clock.h"
#include "tool/calendar/calendar_commands.h"
#include "tool/headless_change.h"
#include "tool/input_file.h"
#include "tool/tool_settings.h"
#include "tool/usage_error.h"

namespace dz {

int ImportIcsCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err)
{
    if (!HasWords(arguments, {"FILE", "IN.ics"}, err, true)) return kToolUsage;
    HeadlessChange change;
    HeadlessStore& schedule = change.schedule;
    if (!schedule.Open(arguments[0], err)) return kToolFailure;
    const std::optional<std::string> text = ReadInputFile(schedule, arguments[1], err);
    if (!text) return kToolFailure;
    const std::optional<CalendarReading> reading = ReadCalendarEvents(*text);
    if (!reading) {
        err << arguments[1] << ": not a calendar file\n";
        return kToolFailure;
    }
    CalendarImport import = ItemsOfCalendar(
        *reading, schedule.codePage, change.settings,
        [&](const ItemRecord& item) { return ScheduleHolds(schedule.store, schedule.item, item); },
        SinglesUntil(TodayDate(SystemClock())));
    if (!StoreImportedItems(change.context, import.items, import.leftOut)) {
        err << schedule.Failure("the items could not be stored") << '\n';
        return kToolFailure;
    }
    out << import.items.size() << " items imported, " << import.present << " already present\n";
    for (const std::u16string& refused : import.refused)
        out << "not imported: " << (refused.empty() ? "(no summary)" : Utf16ToUtf8(refused)) << '\n';
    for (const std::u16string& note : import.notes) out << "note: " << Utf16ToUtf8(note) << '\n';
    return kToolSuccess;
}

}  // namespace dz
