#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dz {

class CodePage;

// Titles, locations and memos are kept in the device code page and come from
// C-style buffers: everything from the first NUL on is not part of the text.

// The bytes up to the first NUL, in UTF-16. Bytes the code page cannot decode
// become U+FFFD.
std::u16string ToWide(const CodePage& codePage, std::string_view bytes);

// The text up to its first NUL, in the code page, written into `buffer` with a
// terminating NUL and never more than `bufferSize` bytes in all. A text that
// does not fit is cut before the first character that would not fit whole, so
// a double-byte character is never split. Returns the number of bytes written
// less one, i.e. the length of the text now in the buffer. With no room even
// for the terminator (`bufferSize` <= 0) nothing is written and the result
// is -1. Characters the code page lacks become '?'.
int ToMultiByte(const CodePage& codePage, std::u16string_view text, char* buffer, int bufferSize);

// The text up to its first NUL, in the code page, however long it is.
std::string ToMultiByte(const CodePage& codePage, std::u16string_view text);

// Longest control label StripAmpersands works on; longer texts are cut first.
inline constexpr std::size_t MaxLabelLength = 4095;

// Removes every '&' from a control label such as "日付ごと(&D)", leaving the
// text the user sees.
void StripAmpersands(std::u16string& text);

}  // namespace dz
