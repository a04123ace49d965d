#pragma once

#include "views/store_new_item.h"

namespace dz {

class Program;
class ViewShell;

// Makes the clipboard's text, in the item text form, the new current item:
// the item starts afresh and takes the settings' defaults and the cursor's
// date for whatever the text leaves out. False when the clipboard holds no
// text or the text is no item; the current item must not be stored then.
bool ReadClipboardItem(Program& program);

// Empties the clipboard and puts there the text of the stored item whose key
// the current item holds. False when the key names no stored item.
bool CopyKeyedItem(Program& program);

// The clipboard's item goes onto the cursor day as a new item, with the
// secrecy of the current mode; then the view shows it.
void PasteOnCursorDay(Program& program, ViewShell& shell, const StoreNewItem& storeItem);

}  // namespace dz
