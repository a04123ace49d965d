#pragma once

#include <string>
#include <string_view>
#include <vector>

class QPlainTextEdit;

namespace dz {

class ExchangeDialogs;
class ImportedItems;
class Program;
class ViewShell;

// The File menu's exchange commands: CSV import and export, the range
// delete, the calendar file export and import, and the memo pad's text
// files. Every file that cannot be read or written is named to the user
// with the reason; a change of the schedule is one step that 戻す takes
// back. The caller refuses the store-changing commands while a change runs
// in the background.
class ExchangeCommands {
public:
    // `calendarPath` is the calendar file the calendar export adds to.
    ExchangeCommands(Program& program, ViewShell& shell, ExchangeDialogs& dialogs, std::u16string calendarPath);

    void ImportCsv();
    void ExportCsv();
    void DeleteRange();
    void ExportCalendar();
    void ImportCalendar();
    void SaveMemoText(const QPlainTextEdit& pad);
    void InsertMemoText(QPlainTextEdit& pad);

private:
    // Stores the items in one change, then redraws and schedules the next
    // alarm, as after every import.
    void StoreImported(const ImportedItems& items);
    void AfterStoreChange();
    // Tells the user what became no item, a line each after the heading,
    // and the closing line when there is one; nothing when all was taken.
    void ReportNotImported(std::u16string heading, const std::vector<std::u16string>& names,
                           std::u16string_view closing = {}) const;
    std::u16string SchedulePath() const;

    Program& program_;
    ViewShell& shell_;
    ExchangeDialogs& dialogs_;
    std::u16string calendarPath_;
};

}  // namespace dz
