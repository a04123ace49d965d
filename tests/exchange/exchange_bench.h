#pragma once

#include "exchange/csv_export.h"
#include "exchange/csv_import.h"
#include "exchange/range_filter.h"
#include "exchange/store_imported_items.h"
#include "platform/iconv_code_page.h"
#include "repeat/item_change_bench.h"

#include <optional>
#include <string>
#include <vector>

namespace dz::exchange_test {

using repeat_test::Date;
using repeat_test::Holding;
using repeat_test::Thread;

// The range dialog's choices, with the interval they make.
// The text as Shift_JIS (CP932) bytes, as the device writes CSV.
inline std::string Cp932(std::u16string_view text) { return IconvCodePage().ToMultiByte(text); }

inline RangeFilter Range(bool afterChecked, PackedDate after, bool beforeChecked, PackedDate before,
                         KindChoice secret = KindChoice::All, KindChoice toDo = KindChoice::All)
{
    RangeFilter filter{afterChecked, after, beforeChecked, before, secret, toDo};
    ComputeInterval(filter);
    return filter;
}

// The records or rows a range leaves, one text.
struct RangeCase {
    RangeFilter filter;
    std::string expected;
};

// The whole schedule, as an export without a range has it.
inline RangeFilter Everything()
{
    RangeFilter filter;
    filter.afterChecked = true;
    ComputeInterval(filter);
    return filter;
}

// A schedule in a temporary folder with the program's store, working copy
// and settings, exchanging CSV files in the device code page.
struct ExchangeBench {
    explicit ExchangeBench(const std::vector<ItemRecord>& items = {}, Holding holding = Holding::Memory)
        : change{{holding, Thread::Foreground}}
    {
        change.OpenSchedule(store_test::ScheduleOf(items, 5));
    }

    std::string Export(const RangeFilter& filter = Everything(), TimeStyle style = TimeStyle::TwentyFourHour)
    {
        const std::optional<std::string> bytes = CsvExportBytes(change.store, change.item, filter, codePage, style);
        EXPECT_TRUE(bytes.has_value());
        return bytes.value_or("");
    }

    std::vector<ItemRecord> Read(std::string_view bytes, ImportOptions options = {},
                                 TimeStyle style = TimeStyle::TwentyFourHour)
    {
        const ItemTextReading reading{codePage, style, ItemTextDefaultsOf(change.settings), cursorDate,
                                      ItemTextOrigin::CsvImport};
        skippedLines.clear();
        return ReadCsvItems(bytes, options, reading, [this](int line) { skippedLines.push_back(line); });
    }

    bool Import(std::string_view bytes, ImportOptions options = {}, TimeStyle style = TimeStyle::TwentyFourHour)
    {
        std::vector<ItemRecord> items = Read(bytes, options, style);
        return StoreImportedItems(change.context, items);
    }

    repeat_test::ItemChangeBench change;
    IconvCodePage codePage;
    PackedDate cursorDate = Date(2002, 1, 10);
    std::vector<int> skippedLines;  // the file lines of the rows the last read passed over
};

}  // namespace dz::exchange_test
