#pragma once

#include "exchange/item_text_parser.h"
#include "store/item_record.h"

#include <functional>
#include <string_view>
#include <vector>

namespace dz {

// What an import does with each item's secret and ToDo flags (dialog
// ｲﾝﾎﾟｰﾄ): keep them as read, clear them, set them, or invert them.
enum class FlagChoice { AsRead = 0, Clear = 1, Set = 2, Swap = 3 };

struct ImportOptions {
    FlagChoice secret = FlagChoice::AsRead;
    FlagChoice toDo = FlagChoice::AsRead;
};

// The most header names an import uses; further columns are dropped.
inline constexpr std::size_t kMaxCsvNames = 256;

// Told the file line number of each row that makes no item.
using SkippedCsvRow = std::function<void(int line)>;

// The items of a CSV file's bytes, in file order, ready to be stored as new
// items: the first row names the columns, every further non-empty row is
// one item whose k-th value goes to the field the k-th name captions. The
// bytes are UTF-8 (with or without a byte-order mark) when they read as
// UTF-8, otherwise in the device code page. A row that does not make an
// item (no title, a date or time that does not read) is passed over and
// told to `skipped`. The first row without a date falls on the reading's
// cursor day; as in the program, date, ToDo and secret flags a row does not
// give carry over from the row before.
std::vector<ItemRecord> ReadCsvItems(std::string_view bytes, const ImportOptions& options,
                                     const ItemTextReading& reading, const SkippedCsvRow& skipped = {});

// The same, handing each item to `take` as soon as it is read, so that an
// import of many rows need not hold them all as ItemRecords.
void ReadCsvItems(std::string_view bytes, const ImportOptions& options, const ItemTextReading& reading,
                  const std::function<void(const ItemRecord&)>& take, const SkippedCsvRow& skipped = {});

// Whether the first row of a CSV file's bytes names at least one field an
// item has, so that its rows can be read at all.
bool CsvHeaderNamesFields(std::string_view bytes, const CodePage& codePage);

}  // namespace dz
