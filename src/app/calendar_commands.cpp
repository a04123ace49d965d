// The desktop calendar file: OutLookへ出力 adds the items of a range to it,
// and our own import reads any calendar file's events into the schedule.
#include "app/exchange_commands.h"

#include "calendar/day_count.h"
#include "dialogs/exchange/exchange_dialogs.h"
#include "exchange/calendar_events.h"
#include "exchange/calendar_export.h"
#include "exchange/calendar_import.h"
#include "exchange/exchange_files.h"
#include "exchange/imported_items.h"
#include "exchange/schedule_holds.h"
#include "platform/ical_calendar_store.h"
#include "platform/utc_stamp.h"
#include "store/store_error.h"
#include "store/store_paths.h"
#include "views/program.h"

namespace dz {

void ExchangeCommands::ExportCalendar()
{
    // Without an open schedule, nothing is exported and no range is asked for.
    if (!program_.store.IsOpen()) return;
    const std::optional<RangeFilter> filter = dialogs_.AskRange(RangeDialogKind::Reminders, program_.grid.CursorDate());
    if (!filter) return;
    FileSystem& files = program_.seams.files;
    Ui& ui = program_.seams.ui;
    // The appointments join those the calendar file already has.
    IcalCalendarStore calendar(UtcStampNow());
    if (files.Exists(OnDisk(calendarPath_))) {
        const std::optional<std::string> text = ReadFileStart(files, ui, calendarPath_, kWholeFile);
        if (!text) return;
        if (!calendar.Read(*text)) {
            StoreError(ui, calendarPath_, StoreMessage::InvalidData, StoreCaption::FileRead);
            return;
        }
    }
    // The wait cursor covers only the export and the write, and is reset whatever ExportToCalendar
    // returns.
    ui.SetWaitCursor(true);
    const std::optional<int> added =
        ExportToCalendar(program_.store, program_.item, *filter, program_.seams.codePage, calendar);
    // Nothing is written when the export gives no count; otherwise the calendar's whole text goes
    // to the file.
    if (added) WriteNewFile(files, ui, calendarPath_, calendar.Text(), SchedulePath());
    ui.SetWaitCursor(false);
}

void ExchangeCommands::ImportCalendar()
{
    const std::optional<std::u16string> path = program_.seams.fileDialogs.ChooseFileToOpen(
        {u"Calendar File", u"*.ics", program_.settings.AppFileDir, u"ics", true});
    if (!path) return;
    Ui& ui = program_.seams.ui;
    const std::optional<std::string> text = ReadFileStart(program_.seams.files, ui, *path, kWholeFile);
    if (!text) return;
    const std::optional<CalendarReading> reading = ReadCalendarEvents(*text);
    if (!reading) {
        StoreError(ui, *path, StoreMessage::InvalidData, StoreCaption::FileRead);
        return;
    }
    // ItemsOfCalendar checks each item against the open store through ScheduleHolds, and gets a
    // bound built by SinglesUntil from today's date.
    CalendarImport import = ItemsOfCalendar(
        *reading, program_.seams.codePage, program_.settings,
        [this](const ItemRecord& item) { return ScheduleHolds(program_.store, program_.item, item); },
        SinglesUntil(TodayDate(program_.seams.clock)));
    // The items and those left out are stored before any refusal is reported.
    StoreImported(ImportedItemsOf(import.items, import.leftOut));
    import.refused.insert(import.refused.end(), import.notes.begin(), import.notes.end());
    // Notes join the refusals, and a refusal without text is shown as a placeholder, so that each
    // still gets its own line in the message.
    for (std::u16string& refused : import.refused)
        if (refused.empty()) refused = u"(no summary)";
    ReportNotImported(u"取り込めなかった予定:", import.refused);
}

}  // namespace dz
