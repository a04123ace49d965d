#pragma once

#include "repeat/series_records.h"
#include "store/item_record.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace dz {

// Items read for an import, each kept as the record the store will write
// (a few dozen bytes) and the days it falls on, rather than as an
// ItemRecord with its 4 KiB memo buffer: a file of 100 000 rows then takes
// a few megabytes, not half a gigabyte.
class ImportedItems {
public:
    // One item: its encoded record, whose serial the store step sets, and
    // its series of days with the rest of its key.
    struct Item {
        std::span<const std::uint8_t> record;
        SeriesRecords series;
    };

    // Throws std::bad_alloc when the items cannot grow. `leftOut` are the
    // first days, in order, of occurrences of its rule the item does not
    // hold.
    void Add(const ItemRecord& item, std::vector<PackedDate> leftOut = {});

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    Item operator[](std::size_t i) const;

private:
    struct Stored {
        std::size_t start = 0;
        std::size_t length = 0;
        SeriesRecords series;
    };
    std::vector<std::uint8_t> records_;
    std::vector<Stored> items_;
};

// The items held whole, in the same order, each leaving out the occurrences
// of its rule that `leftOut` lists for it (see Add); an item past the end
// of `leftOut` leaves none out. Throws std::bad_alloc.
ImportedItems ImportedItemsOf(const std::vector<ItemRecord>& items,
                              const std::vector<std::vector<PackedDate>>& leftOut = {});

}  // namespace dz
