/*
 * Builds the bytes of a freshly written schedule head: the magic, three 4-byte little-endian
 * offsets and a schema block. The block holds the given reserved bytes and generation, a layout
 * byte, the key entry numbers, the title and a description of each item schema entry.
 * EmptySchedule places a zeroed terminator and a zero index count after a head sized for a record
 * area that holds only the terminator.
 */
#include "store/schema_block.h"

#include "store/item_schema.h"
#include "store/little_endian.h"

#include <algorithm>

namespace dz {

namespace {

// The record's fixed layout byte and the key's entry numbers, as every
// reader of the file expects them.
constexpr std::uint8_t kLayoutMarker = 1;
constexpr std::size_t kZeroesAfterKey = 6;
// A label's length is stored in one byte, so it holds at most 0xFF bytes.
constexpr std::size_t kMaxLabelBytes = 0xFF;

// A label's caption as UTF-16LE bytes up to its first zero byte: a caption
// whose first character has a zero high byte keeps only that low byte.
std::vector<std::uint8_t> LabelBytes(std::u16string_view caption)
{
    std::vector<std::uint8_t> bytes;
    for (const char16_t unit : caption) {
        for (const auto byte : {static_cast<std::uint8_t>(unit & 0xFF), static_cast<std::uint8_t>(unit >> 8)}) {
            // The cap can cut a unit in half: 128 units with no zero byte give 255 bytes, the last
            // high byte dropped.
            if (byte == 0 || bytes.size() == kMaxLabelBytes) return bytes;
            bytes.push_back(byte);
        }
    }
    return bytes;
}

void AppendFieldDescription(std::vector<std::uint8_t>& block, const FieldDesc& entry)
{
    // Type in the low byte, the size's low byte in the high one: type 3 of size 10 is written
    // 0x03, 0x0A.
    AppendLittleEndian(block, static_cast<std::uint32_t>(entry.type) | (entry.size & 0xFF) << 8, 2);
    // Each coordinate keeps its low 16 bits, a negative one in two's complement.
    for (const std::int32_t unit : {entry.x, entry.y, entry.width, entry.height}) {
        AppendLittleEndian(block, static_cast<std::uint32_t>(unit), 2);
    }
    const std::vector<std::uint8_t> label =
        entry.type == FieldType::Label ? LabelBytes(entry.caption) : std::vector<std::uint8_t>{};
    block.push_back(static_cast<std::uint8_t>(label.size()));
    block.insert(block.end(), label.begin(), label.end());
}

std::vector<std::uint8_t> SchemaBlock(const SchemaBlockValues& values)
{
    // The block begins with the reserved bytes exactly as given.
    std::vector<std::uint8_t> block(values.reserved.begin(), values.reserved.end());
    AppendLittleEndian(block, values.generation, 4);
    block.push_back(kLayoutMarker);
    block.push_back(static_cast<std::uint8_t>(kKeyEntries.size()));
    for (const std::size_t entry : kKeyEntries) block.push_back(static_cast<std::uint8_t>(entry));
    block.insert(block.end(), kZeroesAfterKey, 0);
    // The title is cut to kMaxTitleLength bytes and written after its length byte.
    const std::size_t titleLength = std::min(values.title.size(), kMaxTitleLength);
    block.push_back(static_cast<std::uint8_t>(titleLength));
    block.insert(block.end(), values.title.begin(), values.title.begin() + static_cast<std::ptrdiff_t>(titleLength));
    // The first kSchemaEntryCount entries of kItemSchema are described, in order.
    for (std::size_t entry = 0; entry < kSchemaEntryCount; ++entry) AppendFieldDescription(block, kItemSchema[entry]);
    return block;
}

}  // namespace

std::vector<std::uint8_t> FreshHead(const SchemaBlockValues& values, std::uint32_t dataSize)
{
    const std::vector<std::uint8_t> block = SchemaBlock(values);
    // The record area begins right after the schema block; the index follows it at dataOffset +
    // dataSize.
    const auto dataOffset = static_cast<std::uint32_t>(kHeaderSize + block.size());
    std::vector<std::uint8_t> head(kScheduleMagic.begin(), kScheduleMagic.end());
    // Header size, record area offset and index offset, in that order.
    AppendLittleEndian(head, kHeaderSize, 4);
    AppendLittleEndian(head, dataOffset, 4);
    AppendLittleEndian(head, dataOffset + dataSize, 4);
    head.insert(head.end(), block.begin(), block.end());
    return head;
}

std::vector<std::uint8_t> EmptySchedule()
{
    std::vector<std::uint8_t> file = FreshHead(SchemaBlockValues{}, kTerminatorSize);
    // After the head: kTerminatorSize zero bytes, the record area's terminator, then a zero index
    // count.
    file.insert(file.end(), kTerminatorSize + kIndexCountSize, 0);
    return file;
}

}  // namespace dz
