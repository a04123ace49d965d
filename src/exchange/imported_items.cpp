/*
 * Packs imported items into one shared byte buffer of encoded records and keeps, for each item,
 * its offset, its length and the series key used to place it. ImportedItemsOf builds the whole set
 * in input order, pairing each item with its own list of left-out days.
 */
#include "exchange/imported_items.h"

#include "repeat/repeat_rule.h"
#include "store/record_codec.h"

#include <utility>

namespace dz {

void ImportedItems::Add(const ItemRecord& item, std::vector<PackedDate> leftOut)
{
    const std::vector<std::uint8_t> record = EncodeRecord(item);
    const SeriesDays days{DecodeRepeatRule(item.RepeatRule),
                          item.ItemDate,
                          item.ItemDate,
                          item.ConsecutiveDays,
                          true,
                          std::move(leftOut)};
    // The start is taken before the insert, so each item's bytes are records_[start, start +
    // length).
    items_.push_back({records_.size(), record.size(), {days, item.HasTime, item.StartTime, 0}});
    records_.insert(records_.end(), record.begin(), record.end());
}

ImportedItems::Item ImportedItems::operator[](std::size_t i) const
{
    const Stored& stored = items_[i];
    // The span points into records_, so it holds only until the next Add, which may move that
    // buffer.
    return {std::span(records_).subspan(stored.start, stored.length), stored.series};
}

ImportedItems ImportedItemsOf(const std::vector<ItemRecord>& items, const std::vector<std::vector<PackedDate>>& leftOut)
{
    ImportedItems imported;
    for (std::size_t i = 0; i < items.size(); ++i)
        imported.Add(items[i], i < leftOut.size() ? leftOut[i] : std::vector<PackedDate>{});
    return imported;
}

}  // namespace dz
