/*
 * Reads a record's sort key straight from its encoded body, without decoding the whole record.
 * Each of the four key fields is found by its schema entry and read as a little-endian number of
 * its key width.
 */
#include "store/record_key.h"

#include "store/item_schema.h"
#include "store/little_endian.h"
#include "store/record_codec.h"

namespace dz {

namespace {

// Returns nullopt whenever FieldInRecord gives no place for the entry in this body.
std::optional<std::uint32_t> KeyField(std::span<const std::uint8_t> body, std::size_t entry)
{
    const std::optional<std::size_t> offset = FieldInRecord(body, entry);
    if (!offset) return std::nullopt;
    return static_cast<std::uint32_t>(GetLittleEndian(body.subspan(*offset, KeyWidth(kItemSchema[entry].type))));
}

}  // namespace

std::optional<RecordKey> ReadRecordKey(std::span<const std::uint8_t> body)
{
    const auto [dateEntry, hasTimeEntry, startTimeEntry, serialEntry] = kKeyEntries;
    const std::optional<std::uint32_t> keyDate = KeyField(body, dateEntry);
    const std::optional<std::uint32_t> hasTime = KeyField(body, hasTimeEntry);
    const std::optional<std::uint32_t> startTime = KeyField(body, startTimeEntry);
    const std::optional<std::uint32_t> serial = KeyField(body, serialEntry);
    // If any key field is missing, the body is cut short, and Locate treats that as a damaged
    // record.
    if (!keyDate || !hasTime || !startTime || !serial) return std::nullopt;
    return RecordKey{static_cast<std::uint16_t>(*keyDate), static_cast<std::uint8_t>(*hasTime),
                     static_cast<std::uint16_t>(*startTime), *serial};
}

}  // namespace dz
