#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dz {

// A text made fit for one line of a stored list: backslashes and line
// breaks are written as "\\" and "\n".
std::u16string EscapedLine(std::u16string_view text);

// The text an escaped line holds; nothing when its escapes are broken.
std::optional<std::u16string> UnescapedLine(std::u16string_view line);

// Calls `each` with every line of a stored list, the last one unended too.
template <typename Each>
void ForEachLine(std::u16string_view text, Each each)
{
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(u'\n'), text.size());
        each(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

}  // namespace dz
