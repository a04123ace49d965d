#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dz {

// The longest line a CSV file may hold; a longer one is broken there and
// its rest read as the next line.
inline constexpr std::size_t kMaxCsvLineBytes = 8190;

// The lines of a CSV file's bytes: a CR ends a line, LFs are left out, and
// a last line without a line break still counts (most editors write one).
// Empty lines come out empty, so that callers see where they stood.
std::vector<std::string> SplitCsvFileLines(std::string_view bytes);

// The fields of one line. Quotes switch quoting on and off and are not part
// of a field; after a closing quote the rest up to the next comma is passed
// over. A comma outside quotes, or a CR, ends a field. A backslash keeps the
// character after it from ending or quoting anything, and both stay in the
// field, to be unescaped with the item text.
std::vector<std::u16string> SplitCsvFields(std::u16string_view line);

}  // namespace dz
