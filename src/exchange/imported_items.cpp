#include "exchange/imported_items.h"

#include "repeat/repeat_rule.h"
#include "store/record_codec.h"

namespace dz {

void ImportedItems::Add(const ItemRecord& item)
{
    const std::vector<std::uint8_t> record = EncodeRecord(item);
    const SeriesDays days{DecodeRepeatRule(item.RepeatRule), item.ItemDate, item.ItemDate, item.ConsecutiveDays, true};
    items_.push_back({records_.size(), record.size(), {days, item.HasTime, item.StartTime, 0}});
    records_.insert(records_.end(), record.begin(), record.end());
}

ImportedItems::Item ImportedItems::operator[](std::size_t i) const
{
    const Stored& stored = items_[i];
    return {std::span(records_).subspan(stored.start, stored.length), stored.series};
}

ImportedItems ImportedItemsOf(const std::vector<ItemRecord>& items)
{
    ImportedItems imported;
    for (const ItemRecord& item : items) imported.Add(item);
    return imported;
}

}  // namespace dz
