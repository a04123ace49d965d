#pragma once

#include "store/field_desc.h"
#include "store/field_layout.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace dz {

// One schema entry's part of an encoded record.
struct StoredField {
    // Where the entry's bytes begin; for a flag, the byte its run shares.
    std::size_t offset = 0;
    // A number's value, or a flag's value (1 when its bit is set, else 0).
    std::uint64_t number = 0;
    // A text's or blob's stored bytes, after their length.
    std::span<const std::uint8_t> bytes;
};

// Steps through an encoded record body one schema entry at a time, checking
// every length against what is left, so that a damaged record is an error
// and never a read past its end.
class EncodedFieldReader {
public:
    explicit EncodedFieldReader(std::span<const std::uint8_t> body) : body_(body) {}

    // The next entry's part; entries must come in schema order, none left
    // out. nullopt when the body ends inside the entry's bytes.
    std::optional<StoredField> Read(const FieldDesc& entry);

private:
    std::optional<std::uint64_t> TakeNumber(std::size_t width);

    std::span<const std::uint8_t> body_;
    std::size_t position_ = 0;
    std::size_t flagByte_ = 0;
    SharedFlagRun flagRun_;
};

}  // namespace dz
