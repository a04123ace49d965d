#include "views/clipboard_item.h"

#include "exchange/item_text_parser.h"
#include "exchange/item_text_writer.h"
#include "program/program.h"
#include "program/view.h"

namespace dz {

bool ReadClipboardItem(Program& program)
{
    const std::optional<std::u16string> text = program.seams.clipboard.GetText();
    if (!text) return false;
    program.item = ItemRecord{};
    const ItemTextReading reading{program.seams.codePage, TimeStyleOf(program.settings.TimeFormat),
                                  ItemTextDefaultsOf(program.settings), program.grid.CursorDate(),
                                  ItemTextOrigin::Clipboard};
    return ParseItemText(*text, reading, program.item);
}

bool CopyKeyedItem(Program& program)
{
    program.seams.clipboard.Clear();
    if (program.item.Serial == 0 || !program.store.ReadExact()) return false;
    program.seams.clipboard.SetText(
        ItemText(program.item, program.seams.codePage, TimeStyleOf(program.settings.TimeFormat)));
    return true;
}

void PasteOnCursorDay(Program& program, ViewShell& shell, const StoreNewItem& storeItem)
{
    if (program.runner.RefusedWhileBusy() || !ReadClipboardItem(program)) return;
    ItemRecord& item = program.item;
    item.ItemDate = program.grid.CursorDate();
    item.KeyDate = item.ItemDate;
    item.Serial = 0;
    item.Secret = program.shell.SecretMode;
    storeItem(true, true);
    shell.RedrawView();
}

}  // namespace dz
