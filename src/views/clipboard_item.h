#pragma once

namespace dz {

class Program;

// Makes the clipboard's text, in the item text form, the new current item:
// the item starts afresh and takes the settings' defaults and the cursor's
// date for whatever the text leaves out. False when the clipboard holds no
// text or the text is no item; the current item must not be stored then.
bool ReadClipboardItem(Program& program);

// For a paste: unless a save is running (refused with a beep), reads the
// clipboard's item as a new item on the cursor day, in the secrecy of the
// current mode. False when there is nothing to store.
bool ReadPastedItem(Program& program);

}  // namespace dz
