#pragma once

#include <string>
#include <string_view>

namespace dz {

// The text with every line feed not after a CR made CR LF: memos hold their
// line breaks as the memo pad does, whatever the source wrote.
std::u16string WithCrLf(std::u16string_view text);

}  // namespace dz
