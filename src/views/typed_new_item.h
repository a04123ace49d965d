#pragma once

#include "store/record_key.h"

namespace dz {

class Program;
class ViewShell;

// Typing on a view starts a new item at the selected place whose title
// begins with the character, even on a row that holds an item: that item
// keeps its title.
void StartTypedItem(const Program& program, ViewShell& shell, RecordKey place, char16_t character);

}  // namespace dz
