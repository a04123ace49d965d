/*
 * Tells whether the store already holds an item by seeking to the first record under the item's
 * day and start time with serial 0. It then reads forward, stopping as soon as the key no longer
 * matches.
 */
#include "exchange/schedule_holds.h"

#include "store/schedule_store.h"

#include <cstring>
#include <string_view>

namespace dz {

bool ScheduleHolds(ScheduleStore& store, ItemRecord& bound, const ItemRecord& item)
{
    bound.KeyDate = item.ItemDate;
    bound.HasTime = item.HasTime;
    bound.StartTime = item.HasTime ? item.StartTime : 0;
    bound.Serial = 0;
    store.SeekKey();
    while (store.ReadNext()) {
        // Records come in key order, so once the day or timing of the read record differs, no
        // later record can be a match.
        if (bound.KeyDate != item.ItemDate || bound.HasTime != item.HasTime) return false;
        if (item.HasTime && bound.StartTime != item.StartTime) return false;
        // A record under this key can have a different ItemDate, so the first day is compared as
        // well. The title is compared up to its field size and the memo by length and bytes.
        if (bound.ItemDate == item.ItemDate && std::strncmp(bound.Title, item.Title, sizeof item.Title) == 0 &&
            std::string_view(bound.Memo.bytes, bound.Memo.length) ==
                std::string_view(item.Memo.bytes, item.Memo.length))
            return true;
    }
    return false;
}

}  // namespace dz
