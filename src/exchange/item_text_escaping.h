#pragma once

#include <string>
#include <string_view>

namespace dz {

// Values travel inside quotes and on lines of their own, so quotes, line
// breaks and the escape character itself are written with a backslash. A
// CR LF becomes "\n": the CR turns into the backslash and the LF into the
// letter n. A lone LF therefore comes out as a plain "n".
void AppendEscaped(std::u16string& out, std::u16string_view value);

// Takes the next line from `rest`, up to a CR or the end, undoing the
// escaping as it copies: "\n" gives CR LF back, "\\" one backslash and "\""
// a quote; any other backslash is kept. LFs are left out, so a line break
// may be CR LF or a bare CR. An empty result means an empty line or the end.
std::u16string TakeUnescapedLine(std::u16string_view& rest);

}  // namespace dz
