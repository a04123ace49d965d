/*
 * Turns clipboard text into the program's current item. ReadClipboardItem parses the text against
 * the settings and the cursor's date; ReadPastedItem adds the refusal check and the paste's fixed
 * date, serial and secrecy.
 */
#include "views/clipboard_item.h"

#include "exchange/item_shape.h"
#include "exchange/item_text_parser.h"
#include "views/program.h"

namespace dz {

bool ReadClipboardItem(Program& program)
{
    const std::optional<std::u16string> text = program.seams.clipboard.GetText();
    if (!text) return false;
    // The item is reset before parsing, so fields the text leaves out cannot keep an earlier
    // item's values.
    program.item = ItemRecord{};
    const ItemTextReading reading{program.seams.codePage, TimeStyleOf(program.settings.TimeFormat),
                                  ItemTextDefaultsOf(program.settings), program.grid.CursorDate(),
                                  ItemTextOrigin::Clipboard};
    if (!ParseItemText(*text, reading, program.item)) return false;
    KeepInInputShape(program.settings.DefDuration, ItemTextGivesAnEnd(*text), program.item);
    return true;
}

bool ReadPastedItem(Program& program)
{
    // The busy check comes first, so a refused paste leaves the current item untouched.
    if (program.runner.RefusedWhileBusy() || !ReadClipboardItem(program)) return false;
    ItemRecord& item = program.item;
    // The cursor day replaces whatever date the text gave, for both ItemDate and KeyDate.
    item.ItemDate = program.grid.CursorDate();
    item.KeyDate = item.ItemDate;
    item.Serial = 0;
    item.Secret = program.shell.SecretMode;
    return true;
}

}  // namespace dz
