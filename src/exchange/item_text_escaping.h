#pragma once

#include <string>
#include <string_view>

namespace dz {

// Values travel inside quotes and on lines of their own, so quotes, line
// breaks and the escape character itself are written with a backslash. A
// CR LF becomes "\n": the CR turns into the backslash and the LF into the
// letter n; a lone LF is the same line break and comes out as "\n" too.
void AppendEscaped(std::u16string& out, std::u16string_view value);

// Takes the next line from `rest`, up to `lineEnd` or the end, undoing the
// escaping as it copies: "\n" gives CR LF back, "\\" one backslash and "\""
// a quote; any other backslash is kept. With CR as the line end LFs are left
// out, so a line break may be CR LF or a bare CR. An empty result means an
// empty line or the end.
std::u16string TakeUnescapedLine(std::u16string_view& rest, char16_t lineEnd = u'\r');

// What ends the lines of a whole text: CR when it holds one anywhere (CR LF
// and bare CR texts), else LF, as Unix programs write them.
char16_t LineEndOf(std::u16string_view text);

}  // namespace dz
