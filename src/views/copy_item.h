#pragma once

namespace dz {

class Program;

// Empties the clipboard and puts there the text of the stored item whose key
// the current item holds. False when the key names no stored item.
bool CopyKeyedItem(Program& program);

}  // namespace dz
