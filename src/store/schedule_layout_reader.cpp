/*
 * Checks a schedule file's layout before any record is read. ReadScheduleLayout first takes the
 * file's size. It then reads the header and schema-block values, checks that the two bytes just
 * before the index offset are a zero terminator, and opens the index. The index count must account
 * exactly for every byte from the index offset to the end of the file. Sums of 32-bit offsets are
 * taken in 64 bits so that values near the limit cannot wrap.
 */
#include "store/schedule_layout_reader.h"

#include "seams/file_system.h"
#include "store/little_endian.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace dz {

namespace {

// The schema block's values up to and including the title's length.
constexpr std::uint32_t kBlockValuesSize = kTitleLengthAt + 1;

std::uint32_t Number32(std::span<const std::uint8_t> bytes, std::uint32_t at)
{
    return static_cast<std::uint32_t>(GetLittleEndian(bytes.subspan(at, 4)));
}

// An empty span is never passed to ReadAt, so a zero-length title counts as read.
bool ReadFully(File& file, std::uint64_t offset, std::span<std::uint8_t> bytes)
{
    return bytes.empty() || file.ReadAt(offset, bytes.data(), bytes.size());
}

// One read covers the 16-byte header and the schema block up to its title-length byte, and the
// title follows right after. The checks are that the schema block follows the header, the title
// fits its buffer, the data starts past the title, the area can hold a terminator, and the index
// count lies inside the file.
std::optional<ScheduleHead> ReadHead(File& file, std::uint64_t fileSize)
{
    std::array<std::uint8_t, kHeaderSize + kBlockValuesSize> fixed{};
    if (!ReadFully(file, 0, fixed)) return std::nullopt;
    ScheduleHead head;
    head.dataOffset = Number32(fixed, kDataOffsetAt);
    head.indexOffset = Number32(fixed, kIndexOffsetAt);
    const std::uint32_t titleLength = fixed[kHeaderSize + kTitleLengthAt];
    const bool fits = Number32(fixed, kSchemaOffsetAt) == kHeaderSize && titleLength <= kMaxTitleLength &&
                      head.dataOffset >= fixed.size() + titleLength &&
                      head.indexOffset >= std::uint64_t{head.dataOffset} + kTerminatorSize &&
                      fileSize >= std::uint64_t{head.indexOffset} + kIndexCountSize;
    if (!fits) return std::nullopt;
    std::copy_n(fixed.begin() + kHeaderSize, kReservedSize, head.values.reserved.begin());
    head.values.generation = Number32(fixed, kHeaderSize + kGenerationAt);
    std::vector<std::uint8_t> title(titleLength);
    if (!ReadFully(file, fixed.size(), title)) return std::nullopt;
    head.values.title.assign(title.begin(), title.end());
    return head;
}

bool AreaIsTerminated(File& file, const ScheduleHead& head)
{
    std::array<std::uint8_t, kTerminatorSize> terminator{};
    // This cannot underflow, because ReadHead required indexOffset to be at least dataOffset plus
    // the terminator's size.
    return ReadFully(file, head.indexOffset - kTerminatorSize, terminator) && GetLittleEndian(terminator) == 0;
}

std::optional<StoredIndex> OpenIndex(File& file, const ScheduleHead& head, std::uint64_t fileSize)
{
    std::array<std::uint8_t, kIndexCountSize> count{};
    if (!ReadFully(file, head.indexOffset, count)) return std::nullopt;
    const auto entries = static_cast<std::uint32_t>(GetLittleEndian(count));
    // For example, an index of 3 entries takes 2 + 3 * 8 = 26 bytes, so an index offset of 974
    // needs a file of exactly 1000 bytes. Any extra or missing bytes reject the file.
    if (fileSize - head.indexOffset != kIndexCountSize + std::uint64_t{entries} * kIndexEntrySize) return std::nullopt;
    // The last argument is the terminator's place within the record area: the area's size less the
    // terminator's two bytes.
    return StoredIndex::Open(file, head.indexOffset + kIndexCountSize, entries, head.DataSize() - kTerminatorSize);
}

}  // namespace

std::optional<StoredLayout> ReadScheduleLayout(File& file)
{
    const std::int64_t size = file.Size();
    // A negative size means the size could not be read. Sizes above 32 bits are refused because
    // every header offset is a 32-bit number.
    if (size < 0 || size > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    const auto fileSize = static_cast<std::uint64_t>(size);
    std::optional<ScheduleHead> head = ReadHead(file, fileSize);
    if (!head || !AreaIsTerminated(file, *head)) return std::nullopt;
    std::optional<StoredIndex> index = OpenIndex(file, *head, fileSize);
    if (!index) return std::nullopt;
    return StoredLayout{std::move(*head), std::move(*index)};
}

}  // namespace dz
