#pragma once

#include "calendar/time_text.h"
#include "store/field_desc.h"
#include "store/item_record.h"

#include <string>

namespace dz {

class CodePage;

// The text of one exchange field of the item, before escaping: numbers and
// flags in decimal, dates and times in their usual text forms, stored texts
// in UTF-16 (a memo keeps its icon and colour tags), the repeat rule in its
// text form. An untimed item's times are written as "None" followed by the
// stored time, so that an export and a later import keep them.
std::u16string ExchangeValue(const ItemRecord& item, const FieldDesc& desc, const CodePage& codePage, TimeStyle style);

}  // namespace dz
