#include "exchange/store_imported_items.h"

#include "repeat/item_change_steps.h"
#include "repeat/series_records.h"
#include "store/schedule_layout.h"
#include "store/schedule_store.h"
#include "store/working_copy.h"

namespace dz {

bool StoreImportedItems(const ItemChangeContext& context, std::vector<ItemRecord>& items)
{
    if (items.empty()) return !context.runner.SaveInProgress;
    if (!BeginItemChange(context)) return false;
    const std::uint32_t firstSerial = context.store.Generation();
    return PrepareAndRunChange(context, SaveStyle::Batch, 0,
                               [&context, &items, firstSerial](const std::atomic<bool>& abortRequested) {
                                   context.working.ReserveSerials(static_cast<std::uint32_t>(items.size() - 1));
                                   std::uint32_t serial = firstSerial;
                                   for (ItemRecord& item : items) {
                                       item.Serial = serial;
                                       serial = NextGeneration(serial);
                                       if (!context.store.EncodeRecordBuffer(item)) return false;
                                       const SeriesDays days{DecodeRepeatRule(item.RepeatRule), item.ItemDate,
                                                             item.ItemDate, item.ConsecutiveDays, true};
                                       const SeriesRecords inserted{days, item.HasTime, item.StartTime, item.Serial};
                                       if (!InsertSeriesRecords(context.working, context.scan,
                                                                context.store.RecordBuffer(), inserted, abortRequested))
                                           return false;
                                   }
                                   return true;
                               });
}

}  // namespace dz
