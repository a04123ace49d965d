#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dz {

// Takes the next piece of `rest` ending at any of `delimiters`, and the one
// delimiter after it. Delimiters before a piece are skipped, so a run of them
// separates no empty pieces and a text of nothing but delimiters has none.
std::optional<std::u16string_view> TakePiece(std::u16string_view& rest, std::u16string_view delimiters);

// The value of the decimal digits the text starts with; 0 when it starts with
// anything else. Very long numbers stop growing far above any date or time
// field, so that they fail range checks instead of overflowing.
int LeadingNumber(std::u16string_view text);

// Date and time texts are plain ASCII.
std::u16string WidenAscii(std::string_view text);

}  // namespace dz
