/*
 * Decodes a record body one schema entry at a time by moving a cursor forward. Flags share bytes
 * as SharedFlagRun decides, while numbers and lengths are read little-endian. Every read is
 * checked against the bytes that remain, so a short body yields nullopt rather than a read past
 * its end.
 */
#include "store/encoded_field_reader.h"

#include "store/little_endian.h"

namespace dz {

std::optional<StoredField> EncodedFieldReader::Read(const FieldDesc& entry)
{
    // OpensByte is called for every entry, labels included, before the switch, so the flag run
    // follows schema order.
    const bool opensByte = flagRun_.OpensByte(entry.type);
    const FieldLayout layout = LayoutOf(entry.type);
    StoredField field;
    field.offset = position_;
    switch (layout.form) {
    case StoredForm::Nothing: return field;
    case StoredForm::FlagBit:
        if (opensByte) {
            if (position_ == body_.size()) return std::nullopt;
            // The first flag of a run takes the byte at the cursor and moves past it; later flags
            // of the same run reuse flagByte_.
            flagByte_ = position_++;
        }
        field.offset = flagByte_;
        // entry.size serves as the bit mask. For example, a byte of 0x06 gives 1 with size 2 and 0
        // with size 1.
        field.number = (body_[flagByte_] & entry.size) != 0 ? 1 : 0;
        return field;
    case StoredForm::Number: {
        const std::optional<std::uint64_t> number = TakeNumber(layout.width);
        if (!number) return std::nullopt;
        field.number = *number;
        return field;
    }
    case StoredForm::Counted: {
        const std::optional<std::uint64_t> length = TakeNumber(layout.width);
        // The length is compared with what remains instead of adding it to the position, which
        // could wrap. For example, with 5 bytes left a length of 6 gives nullopt.
        if (!length || *length > body_.size() - position_) return std::nullopt;
        field.number = *length;
        field.bytes = body_.subspan(position_, *length);
        position_ += *length;
        return field;
    }
    }
    return std::nullopt;
}

std::optional<std::uint64_t> EncodedFieldReader::TakeNumber(std::size_t width)
{
    if (width > body_.size() - position_) return std::nullopt;
    const std::uint64_t number = GetLittleEndian(body_.subspan(position_, width));
    position_ += width;
    return number;
}

}  // namespace dz
