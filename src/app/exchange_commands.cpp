/*
 * Gives the import and export commands their shared steps: storing imported items through the
 * program's item changes, reporting what was not imported, and the redraw and rescheduling after
 * each store change.
 */
#include "app/exchange_commands.h"

#include "app/item_changes.h"
#include "exchange/store_imported_items.h"
#include "program/view.h"
#include "views/program.h"

namespace dz {

ExchangeCommands::ExchangeCommands(Program& program, ViewShell& shell, ExchangeDialogs& dialogs,
                                   std::u16string calendarPath)
    : program_(program), shell_(shell), dialogs_(dialogs), calendarPath_(std::move(calendarPath))
{}

void ExchangeCommands::StoreImported(const ImportedItems& items)
{
    program_.seams.ui.SetWaitCursor(true);
    StoreImportedItems(ItemChangesOf(program_, shell_), items);
    program_.seams.ui.SetWaitCursor(false);
    AfterStoreChange();
}

namespace {

// The most names one message lists.
constexpr std::size_t kNamedInMessage = 20;

}  // namespace

void ExchangeCommands::ReportNotImported(std::u16string heading, const std::vector<std::u16string>& names,
                                         std::u16string_view closing) const
{
    if (names.empty()) return;
    // At most kNamedInMessage names are listed, one per line, and any more add a single line of
    // dots. For example, 25 names give 20 lines and then the dots.
    for (std::size_t i = 0; i < names.size() && i < kNamedInMessage; ++i) heading += u"\r\n" + names[i];
    if (names.size() > kNamedInMessage) heading += u"\r\n...";
    if (!closing.empty()) heading += u"\r\n" + std::u16string(closing);
    program_.seams.ui.MessageBox(heading, u"ｲﾝﾎﾟｰﾄ", MessageButtons::Ok, MessageIcon::Warning);
}

void ExchangeCommands::AfterStoreChange()
{
    shell_.RedrawView();
    // Stored items may carry alarms, so the next alarm is scheduled again after the redraw.
    shell_.ScheduleNextAlarm();
}

std::u16string ExchangeCommands::SchedulePath() const { return program_.store.Paths().schedule; }

}  // namespace dz
