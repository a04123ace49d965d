#pragma once

#include <string>
#include <string_view>

namespace dz {

// UTF-8 is how paths and the companion tool's output meet the system; the
// program itself works in UTF-16. Broken sequences become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);
std::u16string Utf8ToUtf16(std::string_view text);

}  // namespace dz
