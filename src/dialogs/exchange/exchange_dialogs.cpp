/*
 * Runs each exchange dialog modally over the owner window and hands back its result only when it
 * closed accepted; a cancel or a closed window gives nothing.
 */
#include "dialogs/exchange/exchange_dialogs.h"

#include "dialogs/exchange/import_dialog.h"
#include "dialogs/exchange/range_dialog.h"

namespace dz {

std::optional<RangeFilter> WindowExchangeDialogs::AskRange(RangeDialogKind kind, PackedDate cursorDay)
{
    RangeDialog dialog(owner_, ui_, kind, cursorDay);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Filter();
}

std::optional<ImportOptions> WindowExchangeDialogs::AskImportOptions()
{
    ImportDialog dialog(owner_);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Options();
}

}  // namespace dz
