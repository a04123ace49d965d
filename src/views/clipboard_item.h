#pragma once

namespace dz {

class Program;

// Makes the clipboard's text, in the item text form, the new current item:
// the item starts afresh and takes the settings' defaults and the cursor's
// date for whatever the text leaves out. False when the clipboard holds no
// text or the text is no item; the current item must not be stored then.
bool ReadClipboardItem(Program& program);

}  // namespace dz
