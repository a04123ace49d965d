#pragma once

#include "store/item_record.h"
#include "store/record_key.h"

#include <cstdint>
#include <span>
#include <variant>

namespace dz {

class CodePage;

// The record a store reads into and takes the key to seek from: the
// program's current ItemRecord through the item schema, or the ScanRecord
// through the scan schema.
class BoundRecord {
public:
    BoundRecord(ItemRecord& record, const CodePage& codePage) : target_(Item{&record, &codePage}) {}
    explicit BoundRecord(ScanRecord& record) : target_(&record) {}

    RecordKey Key() const;
    // False when the body ends inside a field.
    bool Decode(std::span<const std::uint8_t> body) const;

private:
    struct Item {
        ItemRecord* record;
        const CodePage* codePage;
    };
    std::variant<Item, ScanRecord*> target_;
};

}  // namespace dz
