#pragma once

#include "store/item_record.h"

#include <cstdint>

namespace dz {

// An existing item as it was loaded for editing. The form may change its
// date, times, length and rule, yet its save has to find the records it
// replaces, which still carry these values.
struct BeforeCopy {
    std::uint16_t ItemDate = 0;
    std::uint16_t StartTime = 0;
    std::uint8_t ConsecutiveDays = 0;
    std::uint8_t HasTime = 0;
    std::uint32_t Serial = 0;
    ShortBlob RepeatRule;
    bool editing = false;  // an existing item is being saved; a new one replaces nothing
};

// The before copy of an item just read from the store to be edited.
inline BeforeCopy BeforeCopyOf(const ItemRecord& loaded)
{
    return {loaded.ItemDate,
            loaded.StartTime,
            loaded.ConsecutiveDays,
            loaded.HasTime,
            loaded.Serial,
            loaded.RepeatRule,
            true};
}

}  // namespace dz
