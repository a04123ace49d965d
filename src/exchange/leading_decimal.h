#pragma once

#include <cstdint>
#include <string_view>

namespace dz {

// The number the text's leading decimal digits spell, 0 when it starts with
// anything else. Long numbers wrap modulo 2^32, so the low bytes that the
// fields keep are those of the number as written.
constexpr std::uint32_t LeadingDecimal(std::u16string_view text)
{
    std::uint32_t value = 0;
    for (const char16_t c : text) {
        if (c < u'0' || c > u'9') break;
        value = value * 10 + static_cast<std::uint32_t>(c - u'0');
    }
    return value;
}

}  // namespace dz
