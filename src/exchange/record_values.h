#pragma once

#include "store/field_desc.h"
#include "store/item_record.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace dz {

class CodePage;

// Reaches the ItemRecord member of a schema slot by what it holds, so that
// the text forms can treat every number, and every text, alike.

// The value of a number, date, time or flag slot; 0 for any other slot.
std::int64_t NumberIn(const ItemRecord& item, FieldSlot slot);

// Stores the value in a number, date, time or flag slot, cut to the member's
// width; other slots are left alone.
void SetNumber(ItemRecord& item, FieldSlot slot, std::uint32_t value);

// The stored code-page bytes of a text slot, up to its length; empty for any
// other slot.
std::string_view TextIn(const ItemRecord& item, FieldSlot slot);

// Stores the text in the code page in a text slot, keeping at most the
// entry's size in bytes and never half of a double-byte character; other
// slots are left alone.
void SetText(ItemRecord& item, const FieldDesc& desc, const CodePage& codePage, std::u16string_view text);

}  // namespace dz
