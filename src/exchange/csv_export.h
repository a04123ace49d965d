#pragma once

#include "calendar/time_text.h"
#include "exchange/range_filter.h"
#include "store/item_record.h"

#include <optional>
#include <string>

namespace dz {

class CodePage;
class ScheduleStore;

// A CSV file of the items of the range in the code page: the header, then
// one row per item that passes the kind choices, written from the record of
// its first day (a multi-day or repeating item is one row, which an import
// turns back into all its days). Reads through `item`, the store's bound
// record. Nothing when the records could not be read.
std::optional<std::string> CsvExportBytes(ScheduleStore& store, ItemRecord& item, const RangeFilter& filter,
                                          const CodePage& codePage, TimeStyle style);

}  // namespace dz
