/*
 * Builds a CSV export in memory: the header, then one row per matching record, all converted to
 * the code page, or nothing when the scan fails.
 */
#include "exchange/csv_export.h"

#include "calendar/text_convert.h"
#include "exchange/item_text_writer.h"
#include "exchange/range_scan.h"

namespace dz {

std::optional<std::string> CsvExportBytes(ScheduleStore& store, ItemRecord& item, const RangeFilter& filter,
                                          const CodePage& codePage, TimeStyle style)
{
    std::string bytes = ToMultiByte(codePage, CsvHeader());
    const bool read = ScanRange<ItemRecord>(store, item, filter, [&](ItemRecord& record) {
        // Only a record whose KeyDate equals its ItemDate is written, which is the record of an
        // item's first day.
        if (record.KeyDate == record.ItemDate && PassesKinds(filter, record.Secret, record.ToDo))
            bytes += ToMultiByte(codePage, CsvRow(record, codePage, style));
        return ScanStep::Next;
    });
    if (!read) return std::nullopt;
    return bytes;
}

}  // namespace dz
