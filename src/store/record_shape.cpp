#include "store/record_shape.h"

#include "store/little_endian.h"
#include "store/record_run.h"

#include <utility>

namespace dz {

namespace {

struct SchemaPlaces {
    std::array<RecordShape::Place, kSchemaEntryCount> places{};
    // The counted entries in record order, and the fixed bytes after the
    // last one.
    std::array<std::size_t, RecordShape::kCountedEntries> counted{};
    std::size_t tail = 0;
};

// Walks the schema as the encoder lays a record out, with every text and
// blob taken as empty, each starting a new stretch.
constexpr SchemaPlaces PlacesOf(const SchemaTable& schema)
{
    SchemaPlaces result;
    SharedFlagRun flagRun;
    std::size_t stretch = 0;
    std::size_t offset = 0;
    std::size_t flagByte = 0;
    for (std::size_t entry = 0; entry < kSchemaEntryCount; ++entry) {
        const bool opensByte = flagRun.OpensByte(schema[entry].type);
        const FieldLayout layout = LayoutOf(schema[entry].type);
        result.places[entry] = {static_cast<std::uint8_t>(stretch), static_cast<std::uint16_t>(offset)};
        switch (layout.form) {
        case StoredForm::Nothing: break;
        case StoredForm::FlagBit:
            if (opensByte) flagByte = offset++;
            result.places[entry].offset = static_cast<std::uint16_t>(flagByte);
            break;
        case StoredForm::Number: offset += layout.width; break;
        case StoredForm::Counted:
            result.counted[stretch++] = entry;
            offset = 0;
            break;
        }
    }
    result.tail = offset;
    return result;
}

constexpr SchemaPlaces kPlaces = PlacesOf(kItemSchema);

constexpr std::size_t kSlotCount = static_cast<std::size_t>(FieldSlot::Serial) + 1;

// The entry of each slot, looked up once rather than on every record.
constexpr std::array<std::size_t, kSlotCount> EntriesBySlot()
{
    std::array<std::size_t, kSlotCount> entries{};
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) entries[slot] = EntryOf(static_cast<FieldSlot>(slot));
    return entries;
}

constexpr std::array<std::size_t, kSlotCount> kEntryBySlot = EntriesBySlot();

static_assert(kPlaces.places[kPlaces.counted.back()].stretch == RecordShape::kCountedEntries - 1,
              "every text and blob of the item schema has its stretch");

// Finds where the stretch after the `Stretch`-th counted entry starts, from
// where that entry's stretch starts; false when the body ends inside the
// entry.
template <std::size_t Stretch>
bool PassCounted(std::span<const std::uint8_t> body, RecordShape::StretchStarts& starts)
{
    constexpr std::size_t entry = kPlaces.counted[Stretch];
    constexpr std::size_t width = LayoutOf(kItemSchema[entry].type).width;
    const std::size_t lengthAt = starts[Stretch] + kPlaces.places[entry].offset;
    if (lengthAt > body.size() || width > body.size() - lengthAt) return false;
    const auto length = static_cast<std::size_t>(GetLittleEndian(body.subspan(lengthAt, width)));
    if (length > body.size() - lengthAt - width) return false;
    starts[Stretch + 1] = lengthAt + width + length;
    return true;
}

}  // namespace

// Inlined where it is used, so that a scan keeps the starts in registers:
// each length's place depends on the length before, and a round trip
// through memory would lengthen that chain for every record.
[[gnu::always_inline]] inline bool RecordShape::Measure(std::span<const std::uint8_t> body, StretchStarts& starts)
{
    // Unrolled, so that each length is read with its width and place known
    // at compile time: a scan does this for every record it passes.
    const bool whole = [&]<std::size_t... Stretch>(std::index_sequence<Stretch...>)
    {
        return (PassCounted<Stretch>(body, starts) && ...);
    }
    (std::make_index_sequence<kCountedEntries>{});
    return whole && kPlaces.tail <= body.size() - starts.back();
}

std::optional<RecordShape> RecordShape::Of(std::span<const std::uint8_t> body)
{
    RecordShape shape(body);
    if (!Measure(body, shape.stretchStart_)) return std::nullopt;
    return shape;
}

bool RecordShape::FlagIn(std::span<const std::uint8_t> body, const StretchStarts& starts, FieldSlot slot)
{
    const std::size_t entry = kEntryBySlot[static_cast<std::size_t>(slot)];
    const Place place = kPlaces.places[entry];
    return (body[starts[place.stretch] + place.offset] & kItemSchema[entry].size) != 0;
}

std::size_t RecordShape::StartOf(std::size_t entry) const
{
    const Place place = kPlaces.places[entry];
    return stretchStart_[place.stretch] + place.offset;
}

bool RecordShape::Flag(FieldSlot slot) const { return FlagIn(body_, stretchStart_, slot); }

std::span<const std::uint8_t> RecordShape::Stored(FieldSlot slot) const
{
    const std::size_t entry = kEntryBySlot[static_cast<std::size_t>(slot)];
    const std::size_t width = LayoutOf(kItemSchema[entry].type).width;
    const std::size_t lengthAt = StartOf(entry);
    const auto length = static_cast<std::size_t>(GetLittleEndian(body_.subspan(lengthAt, width)));
    return body_.subspan(lengthAt + width, length);
}

bool FlagMayBeSet(std::span<const std::uint8_t> body, FieldSlot flag)
{
    RecordShape::StretchStarts starts{};
    return !RecordShape::Measure(body, starts) || RecordShape::FlagIn(body, starts, flag);
}

std::size_t PassRecordsWithoutFlag(std::span<const std::uint8_t> records, std::size_t limit, FieldSlot flag)
{
    return PassRecordsUntil(records, limit,
                            [flag](std::span<const std::uint8_t> body) { return FlagMayBeSet(body, flag); });
}

}  // namespace dz
