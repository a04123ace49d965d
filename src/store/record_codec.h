#pragma once

#include "store/field_desc.h"
#include "store/item_record.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace dz {

class CodePage;

// The record body of the item, field by field in the item schema's order:
// numbers little-endian, flags ORed into their shared bytes, texts and blobs
// behind their length. The file puts the body's own 2-byte length before it.
std::vector<std::uint8_t> EncodeRecord(const ItemRecord& record);

// Reads one record body into the values `schema` binds in `record`; entries
// without a value are read past. A text or blob longer than its field keeps
// its first `size` bytes. When the schema binds the memo, ItemColor and
// ItemIcon are set from its tags. False when the body ends inside a field;
// the record may then hold part of what was read.
bool DecodeRecord(Schema schema, std::span<const std::uint8_t> body, ItemRecord& record, const CodePage& codePage);
bool DecodeRecord(Schema schema, std::span<const std::uint8_t> body, ScanRecord& record);

// Where the bytes of the item schema's entry number `entry` begin inside a
// record body; for a flag, the byte its run shares. nullopt when the body
// ends before that entry's bytes do, or when no field has that number.
std::optional<std::size_t> FieldInRecord(std::span<const std::uint8_t> body, std::size_t entry);

}  // namespace dz
