#pragma once

#include "calendar/time_text.h"
#include "store/item_record.h"

#include <string>

namespace dz {

class CodePage;

// The two text forms of an item, each ending CR LF and in UTF-16; converting
// to the code page and framing a file are the callers' business.

// A CSV file's first line: every exchange field's caption in double quotes,
// separated by commas.
std::u16string CsvHeader();

// One CSV line of the item: every exchange field's escaped value in double
// quotes, separated by commas, in the order of CsvHeader.
std::u16string CsvRow(const ItemRecord& item, const CodePage& codePage, TimeStyle style);

// The clipboard form of the item: one "caption:value" line per exchange
// field, the value escaped.
std::u16string ItemText(const ItemRecord& item, const CodePage& codePage, TimeStyle style);

}  // namespace dz
