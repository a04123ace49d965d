/*
 * Saves an item together with its repeated occurrences. The item gets a new serial from the
 * store's Generation() and is encoded into the store's record buffer. A change is then prepared
 * and run whose body deletes the records of the item as it stood before, only when it was being
 * edited, and inserts the new records on each day of its series. The old serial is held back for
 * PrepareAndRunChange, since item.Serial is overwritten.
 */
#include "repeat/item_occurrences.h"

#include "repeat/item_change_steps.h"
#include "repeat/series_records.h"
#include "store/schedule_store.h"

#include <optional>

namespace dz {

bool StoreItemWithOccurrences(const ItemChangeContext& context, ItemRecord& item, const BeforeCopy& before,
                              Occurrences occurrences, SaveStyle style)
{
    if (!BeginItemChange(context)) return false;
    const std::uint32_t oldSerial = item.Serial;
    item.Serial = context.store.Generation();
    // The serial is set before encoding so that the buffer the inserts copy carries the new one.
    if (!context.store.EncodeRecordBuffer(item)) return ItemChangeNotRun(context);

    const bool all = occurrences == Occurrences::All;
    std::optional<SeriesRecords> replaced;
    if (before.editing) {
        const SeriesDays days{
            DecodeRepeatRule(before.RepeatRule), before.ItemDate, before.ItemDate, before.ConsecutiveDays, all, {}};
        // The old key comes from the before copy, not from item, so the delete finds the records
        // as they were stored.
        replaced = SeriesRecords{days, before.HasTime, before.StartTime, before.Serial};
    }
    const SeriesDays days{
        DecodeRepeatRule(item.RepeatRule), item.ItemDate, item.ItemDate, item.ConsecutiveDays, all, {}};
    const SeriesRecords inserted{days, item.HasTime, item.StartTime, item.Serial};

    WorkingCopy& working = context.working;
    ScanRecord& scan = context.scan;
    std::vector<std::uint8_t>& record = context.store.RecordBuffer();
    return PrepareAndRunChange(
        context, style, oldSerial,
        [&working, &scan, &record, replaced, inserted](const std::atomic<bool>& abortRequested) {
            // The && chain runs the insert only once the delete has succeeded, so a failed or
            // aborted delete inserts nothing.
            return (!replaced || DeleteSeriesRecords(working, scan, *replaced, abortRequested)) &&
                   InsertSeriesRecords(working, scan, record, inserted, abortRequested);
        });
}

}  // namespace dz
