#pragma once

#include <string>
#include <string_view>

namespace dz {

// Conversion between the schedule's multibyte code page and UTF-16.
// Titles, locations, memos, CSV and text files are in the code page;
// everything in memory that the user sees is UTF-16.
class CodePage {
public:
    virtual ~CodePage() = default;
    // Converts the whole text; bytes that do not decode become U+FFFD.
    virtual std::u16string ToWide(std::string_view bytes) const = 0;
    // Converts the whole text; characters the code page lacks become '?'.
    virtual std::string ToMultiByte(std::u16string_view text) const = 0;
};

}  // namespace dz
