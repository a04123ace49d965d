/*
 * Deletes an item's records. It builds the days those records sit on from the item's stored rule,
 * then hands a delete run to the shared change steps, which run it now or on the second thread.
 */
#include "repeat/item_occurrences.h"

#include "repeat/item_change_steps.h"
#include "repeat/series_records.h"

namespace dz {

bool DeleteItemOccurrences(const ItemChangeContext& context, const ItemRecord& item, Occurrences occurrences)
{
    // When this fails, no change began, so there is nothing to end.
    if (!BeginItemChange(context)) return false;
    // With ThisRecord, `all` is false and only KeyDate is visited. leftOut stays empty, so no
    // occurrence of the rule is skipped.
    const SeriesDays days{DecodeRepeatRule(item.RepeatRule),
                          item.ItemDate,
                          item.KeyDate,
                          item.ConsecutiveDays,
                          occurrences == Occurrences::All,
                          {}};
    const SeriesRecords deleted{days, item.HasTime, item.StartTime, item.Serial};

    WorkingCopy& working = context.working;
    ScanRecord& scan = context.scan;
    return PrepareAndRunChange(context, SaveStyle::Interactive, item.Serial,
                               [&working, &scan, deleted](const std::atomic<bool>& abortRequested) {
                                   // `deleted` is copied into the run, so it outlives this call
                                   // when the run goes to the background.
                                   return DeleteSeriesRecords(working, scan, deleted, abortRequested);
                               });
}

}  // namespace dz
