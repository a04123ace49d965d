/*
 * 削除 over a range: asks for a filter starting at the cursor date and deletes the matching items
 * under a wait cursor; AfterStoreChange runs even when cancelled.
 */
#include "app/exchange_commands.h"

#include "app/item_changes.h"
#include "dialogs/exchange/exchange_dialogs.h"
#include "exchange/range_delete.h"
#include "views/program.h"

namespace dz {

void ExchangeCommands::DeleteRange()
{
    const std::optional<RangeFilter> filter = dialogs_.AskRange(RangeDialogKind::Kinds, program_.grid.CursorDate());
    if (filter) {
        program_.seams.ui.SetWaitCursor(true);
        dz::DeleteRange(ItemChangesOf(program_, shell_), *filter);
        program_.seams.ui.SetWaitCursor(false);
    }
    AfterStoreChange();
}

}  // namespace dz
