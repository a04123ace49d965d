#pragma once

#include "store/item_record.h"

#include <cstdint>
#include <string_view>

namespace dz {

// Whether a line of the item text gives the end time.
bool ItemTextGivesAnEnd(std::u16string_view text);

// As the input screen keeps an item that came as text (a paste, a script's
// add): at least one day, and an end that follows the start by
// `defaultDuration` unless the text gave one that does not lie before it.
void KeepInInputShape(std::int32_t defaultDuration, bool endGiven, ItemRecord& item);

}  // namespace dz
