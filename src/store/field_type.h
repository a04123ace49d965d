#pragma once

#include <cstddef>
#include <cstdint>

namespace dz {

// What a schema entry is: how its value sits in an encoded record and which
// control the input form gives it. The numbers are written into the schedule
// file's copy of the schema, so they never change. Codes the item schema has
// no use for are left out.
enum class FieldType : std::uint32_t {
    End = 0,          // ends the schema
    SmallNumber = 1,  // one byte
    FlagA = 2,        // one bit of a shared byte
    FlagB = 3,        // one bit of a shared byte of the second kind
    Number16 = 4,     // two bytes
    Date = 5,         // two bytes, a PackedDate
    Time = 6,         // two bytes, a PackedTime
    Number32 = 7,     // four bytes
    ShortText = 12,   // one length byte, then the code-page text
    Choice = 13,      // a form control only; nothing in the record
    Label = 15,       // a caption only; nothing in the record
    GroupBox = 16,    // a caption only; nothing in the record
    LongText = 17,    // two length bytes, then the code-page text
    ShortBlob = 18,   // one length byte, then raw bytes
};

// The width of a field's value when it is part of a record key: numbers,
// dates, times and flags are compared as unsigned integers of this many bytes.
// 0 for types that cannot be key fields.
constexpr std::size_t KeyWidth(FieldType type)
{
    switch (type) {
    case FieldType::SmallNumber:
    case FieldType::FlagA:
    case FieldType::FlagB: return 1;
    case FieldType::Number16:
    case FieldType::Date:
    case FieldType::Time: return 2;
    case FieldType::Number32: return 4;
    default: return 0;
    }
}

}  // namespace dz
