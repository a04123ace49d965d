/*
 * Puts the text of the item held in program.item on the clipboard, with times written in the style
 * chosen by the TimeFormat setting.
 */
#include "views/copy_item.h"

#include "exchange/item_text_writer.h"
#include "views/program.h"

namespace dz {

bool CopyKeyedItem(Program& program)
{
    // The clipboard is emptied before the lookup, so a failed lookup leaves it empty rather than
    // holding older text.
    program.seams.clipboard.Clear();
    if (program.item.Serial == 0 || !program.store.ReadExact()) return false;
    program.seams.clipboard.SetText(
        ItemText(program.item, program.seams.codePage, TimeStyleOf(program.settings.TimeFormat)));
    return true;
}

}  // namespace dz
