#pragma once

#include "store/field_desc.h"
#include "store/field_layout.h"
#include "store/item_schema.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace dz {

// Where the item schema's fields lie in one record body, found from the
// lengths of its few texts and blobs alone: the fixed-width fields between
// them are passed by their summed widths. A scan that looks at one flag or
// text of every record reads that and nothing else, and decodes only the
// records it keeps.
class RecordShape {
public:
    // Nothing when the body ends inside a field, exactly when decoding the
    // body fails.
    static std::optional<RecordShape> Of(std::span<const std::uint8_t> body);

    // The value of the flag with this slot.
    bool Flag(FieldSlot slot) const;
    // The bytes stored for the text or blob with this slot, as many as its
    // length says.
    std::span<const std::uint8_t> Stored(FieldSlot slot) const;

    // Where each entry sits: in the stretch of the body that follows the
    // `stretch`-th text or blob (0: from the start), `offset` bytes into it.
    struct Place {
        std::uint8_t stretch = 0;
        std::uint16_t offset = 0;
    };
    // The item schema's counted entries (texts and blobs), in record order.
    static constexpr std::size_t kCountedEntries = 4;

    // Where each stretch starts in a body.
    using StretchStarts = std::array<std::size_t, kCountedEntries + 1>;

private:
    friend bool FlagMayBeSet(std::span<const std::uint8_t> body, FieldSlot flag);

    // Finds where the stretches start; false when the body ends inside a
    // field.
    static bool Measure(std::span<const std::uint8_t> body, StretchStarts& starts);
    // The value of the flag with this slot, in a body measured as above.
    static bool FlagIn(std::span<const std::uint8_t> body, const StretchStarts& starts, FieldSlot slot);

    explicit RecordShape(std::span<const std::uint8_t> body) : body_(body) {}
    std::size_t StartOf(std::size_t entry) const;

    std::span<const std::uint8_t> body_;
    StretchStarts stretchStart_{};
};

// Whether the flag with this slot may be set in a stored record: it is, or
// the record is damaged, which its decoding then reports. A scan asks this
// of every record it passes, so nothing is kept of the shape.
bool FlagMayBeSet(std::span<const std::uint8_t> body, FieldSlot flag);

// PassRecordsUntil (store/record_run.h) with the first record whose flag
// with this slot may be set: the test is made inside the walk, which an
// alarm scan or a ToDo list of a large schedule spends its time in.
std::size_t PassRecordsWithoutFlag(std::span<const std::uint8_t> records, std::size_t limit, FieldSlot flag);

// The bytes of a stored text or blob that a decoded record keeps: at most
// the field's size.
inline std::span<const std::uint8_t> KeptBytes(const FieldDesc& entry, std::span<const std::uint8_t> stored)
{
    return stored.first(std::min<std::size_t>(stored.size(), entry.size));
}

}  // namespace dz
