#include "app/exchange_commands.h"

#include "app/item_changes.h"
#include "exchange/store_imported_items.h"
#include "program/program.h"
#include "program/view.h"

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

void ExchangeCommands::AfterStoreChange()
{
    shell_.RedrawView();
    shell_.ScheduleNextAlarm();
}

std::u16string ExchangeCommands::SchedulePath() const { return program_.store.Paths().schedule; }

}  // namespace dz
