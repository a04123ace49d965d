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

// The items of a CSV file's bytes, in file order, ready to be stored as new
// items: the first line names the columns, every further non-empty line is
// one item whose k-th value goes to the field the k-th name captions. A
// line that does not make an item (no title, a date or time that does not
// read) is passed over. As in the program, date, ToDo and secret flags a
// line does not give carry over from the line before.
std::vector<ItemRecord> ReadCsvItems(std::string_view bytes, const ImportOptions& options,
                                     const ItemTextReading& reading);

// The same, handing each item to `take` as soon as it is read, so that an
// import of many rows need not hold them all as ItemRecords.
void ReadCsvItems(std::string_view bytes, const ImportOptions& options, const ItemTextReading& reading,
                  const std::function<void(const ItemRecord&)>& take);

}  // namespace dz
