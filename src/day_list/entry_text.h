#pragma once

#include "day_list/day_list.h"

#include <string>
#include <string_view>

namespace dz {

class CodePage;
struct ItemRecord;

// An item's text in the lists: its title, with " @" and the location when
// asked for and there is one, cut to the lists' 63 characters.
std::u16string EntryText(const ItemRecord& item, const CodePage& codePage, bool withLocation);

// The list entry of an item read from the store, with its text.
DayEntry ItemEntry(const ItemRecord& item, std::u16string_view text);

}  // namespace dz
