#pragma once

#include "store/field_type.h"

#include <cstddef>

namespace dz {

// How a field of a given type sits in an encoded record.
enum class StoredForm {
    Nothing,  // no bytes at all
    FlagBit,  // a bit of a byte shared with neighbouring flags
    Number,   // a little-endian unsigned number of `width` bytes
    Counted,  // a little-endian length of `width` bytes, then that many bytes
};

struct FieldLayout {
    StoredForm form = StoredForm::Nothing;
    std::size_t width = 0;
};

constexpr FieldLayout LayoutOf(FieldType type)
{
    switch (type) {
    case FieldType::FlagA:
    case FieldType::FlagB: return {StoredForm::FlagBit, 1};
    case FieldType::SmallNumber: return {StoredForm::Number, 1};
    case FieldType::Number16:
    case FieldType::Date:
    case FieldType::Time: return {StoredForm::Number, 2};
    case FieldType::Number32: return {StoredForm::Number, 4};
    case FieldType::ShortText:
    case FieldType::ShortBlob: return {StoredForm::Counted, 1};
    case FieldType::LongText: return {StoredForm::Counted, 2};
    default: return {};
    }
}

// Decides which flags share a byte. Flags of one group share a byte for as
// long as only labels and group boxes come between them; anything else ends
// the run, and the group's next flag opens a new byte.
class SharedFlagRun {
public:
    // Moves past one schema entry, in schema order. True when the entry is a
    // flag that needs a byte of its own rather than the current run's.
    constexpr bool OpensByte(FieldType type)
    {
        if (LayoutOf(type).form == StoredForm::FlagBit) {
            const bool opens = type != runGroup_;
            runGroup_ = type;
            return opens;
        }
        if (type != FieldType::Label && type != FieldType::GroupBox) runGroup_ = FieldType::End;
        return false;
    }

private:
    FieldType runGroup_ = FieldType::End;  // End: no run open
};

}  // namespace dz
