/*
 * Sends Key and Decode to whichever record the BoundRecord holds. An item record decodes through
 * the item schema with its code page; a scan record decodes through the scan schema.
 */
#include "store/bound_record.h"

#include "store/item_schema.h"
#include "store/record_codec.h"

namespace dz {

RecordKey BoundRecord::Key() const
{
    if (const Item* item = std::get_if<Item>(&target_)) return KeyOf(*item->record);
    return KeyOf(*std::get<ScanRecord*>(target_));
}

bool BoundRecord::Decode(std::span<const std::uint8_t> body) const
{
    if (const Item* item = std::get_if<Item>(&target_)) {
        return DecodeRecord(kItemSchema, body, *item->record, *item->codePage);
    }
    return DecodeRecord(kScanSchema, body, *std::get<ScanRecord*>(target_));
}

}  // namespace dz
