// ｲﾝﾎﾟｰﾄ and ｴｸｽﾎﾟｰﾄ: the schedule's items as CSV files.
#include "app/exchange_commands.h"

#include "calendar/packed_date.h"
#include "calendar/unicode_text.h"
#include "dialogs/exchange/exchange_dialogs.h"
#include "exchange/csv_export.h"
#include "exchange/csv_import.h"
#include "exchange/exchange_files.h"
#include "exchange/imported_items.h"
#include "store/store_error.h"
#include "views/program.h"

#include <string>
#include <vector>

namespace dz {
namespace {

// Import asks for an existing file, while export lets any name be chosen. Both start in the
// application's file folder with csv as the extension.
FileDialogRequest CsvFileRequest(const Settings& settings, bool mustExist)
{
    return {u"CSV File", u"*.csv", settings.AppFileDir, u"csv", mustExist};
}

}  // namespace

void ExchangeCommands::ImportCsv()
{
    const std::optional<std::u16string> path =
        program_.seams.fileDialogs.ChooseFileToOpen(CsvFileRequest(program_.settings, true));
    if (!path) return;
    // Each cancelled or failed step ends the import before anything is stored. The options are
    // asked for before the file is read.
    const std::optional<ImportOptions> options = dialogs_.AskImportOptions();
    if (!options) return;
    const std::optional<std::string> bytes = ReadFileStart(program_.seams.files, program_.seams.ui, *path, kWholeFile);
    if (!bytes) return;
    const Settings& settings = program_.settings;
    const ItemTextReading reading{program_.seams.codePage, TimeStyleOf(settings.TimeFormat),
                                  ItemTextDefaultsOf(settings), program_.grid.CursorDate(), ItemTextOrigin::CsvImport};
    // A file whose header does not name the fields is refused as a whole, before any row is read.
    if (!CsvHeaderNamesFields(*bytes, program_.seams.codePage)) {
        StoreError(program_.seams.ui, *path, StoreMessage::InvalidData, StoreCaption::FileRead);
        return;
    }
    ImportedItems items;
    std::vector<std::u16string> skipped;
    // Each row that reads is added to items, and each row that does not gives its line number for
    // the report.
    ReadCsvItems(
        *bytes, *options, reading, [&items](const ItemRecord& item) { items.Add(item); },
        [&skipped](int line) {
            skipped.push_back(u"line " + Utf8ToUtf16(std::to_string(line)) +
                              u": no title, or a date or time that does not read");
        });
    StoreImported(items);
    // ReportNotImported shows nothing when no line was skipped, so the closing sentence appears
    // only when every row failed.
    ReportNotImported(u"取り込めなかった行:", skipped,
                      items.empty() ? u"no row could be read; nothing was imported" : u"");
}

void ExchangeCommands::ExportCsv()
{
    const std::optional<std::u16string> path =
        program_.seams.fileDialogs.ChooseFileToSave(CsvFileRequest(program_.settings, false));
    if (!path) return;
    const std::optional<RangeFilter> filter = dialogs_.AskRange(RangeDialogKind::Kinds, program_.grid.CursorDate());
    if (!filter) return;
    Ui& ui = program_.seams.ui;
    // The wait cursor covers building the bytes and writing them; a failed export writes nothing.
    ui.SetWaitCursor(true);
    const std::optional<std::string> bytes = CsvExportBytes(
        program_.store, program_.item, *filter, program_.seams.codePage, TimeStyleOf(program_.settings.TimeFormat));
    if (bytes) WriteNewFile(program_.seams.files, ui, *path, *bytes, SchedulePath());
    ui.SetWaitCursor(false);
}

}  // namespace dz
