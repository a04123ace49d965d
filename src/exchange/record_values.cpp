/*
 * Reads and writes item record fields by slot, through VisitField, whatever the member's type.
 * Numbers go in and out as integers narrowed to the member. Texts are read as code-page bytes up
 * to their end, and written converted from UTF-16 and cut to the smaller of the field's size and
 * the member's room. A slot whose member is not of the kind asked for is left alone, or reads as 0
 * or empty.
 */
#include "exchange/record_values.h"

#include "calendar/line_breaks.h"
#include "calendar/text_convert.h"
#include "store/record_fields.h"

#include <algorithm>
#include <type_traits>

namespace dz {

namespace {

template <class Member>
constexpr bool IsCharArray = std::is_array_v<Member>&& std::is_same_v<std::remove_extent_t<Member>, char>;

// Keeps one byte for the terminating NUL that a member of `capacity` bytes
// needs after its text.
int BufferSizeFor(const FieldDesc& desc, std::size_t capacity)
{
    // With desc.size 20 and a 64-byte member this gives 21. With desc.size 100 it gives 64: 63
    // bytes of text and the NUL.
    return static_cast<int>(std::min<std::size_t>(desc.size, capacity - 1) + 1);
}

}  // namespace

std::int64_t NumberIn(const ItemRecord& item, FieldSlot slot)
{
    std::int64_t value = 0;
    VisitField(item, slot, [&value](const auto& member) {
        // A non-integral member leaves the value at 0.
        if constexpr (std::is_integral_v<std::remove_cvref_t<decltype(member)>>) value = member;
    });
    return value;
}

void SetNumber(ItemRecord& item, FieldSlot slot, std::uint32_t value)
{
    VisitField(item, slot, [value](auto& member) {
        using Member = std::remove_cvref_t<decltype(member)>;
        // The value is cut to the member's width, keeping its low bits.
        if constexpr (std::is_integral_v<Member>) member = static_cast<Member>(value);
    });
}

std::string_view TextIn(const ItemRecord& item, FieldSlot slot)
{
    std::string_view text;
    VisitField(item, slot, [&text](const auto& member) {
        using Member = std::remove_cvref_t<decltype(member)>;
        if constexpr (IsCharArray<Member>) {
            // A short text ends at its first NUL, or at the array's end if it has none.
            text = std::string_view(member, std::extent_v<Member>);
            text = text.substr(0, text.find('\0'));
        } else if constexpr (std::is_same_v<Member, LongText>) {
            // The stored length is capped at kMemoSize.
            text = std::string_view(member.bytes, std::min<std::size_t>(member.length, kMemoSize));
        }
    });
    return text;
}

void SetText(ItemRecord& item, const FieldDesc& desc, const CodePage& codePage, std::u16string_view text)
{
    VisitField(item, desc.slot, [&](auto& member) {
        using Member = std::remove_cvref_t<decltype(member)>;
        if constexpr (IsCharArray<Member>) {
            ToMultiByte(codePage, text, member, BufferSizeFor(desc, std::extent_v<Member>));
        } else if constexpr (std::is_same_v<Member, LongText>) {
            const int length =
                ToMultiByte(codePage, WithCrLf(text), member.bytes, BufferSizeFor(desc, sizeof member.bytes));
            // The memo's length is the byte count ToMultiByte reports.
            member.length = static_cast<std::uint16_t>(length);
        }
    });
}

}  // namespace dz
