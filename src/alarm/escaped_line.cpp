/*
 * Escapes backslash and line break so that a text fits on one stored line, and reverses the
 * escaping.
 */
#include "alarm/escaped_line.h"

namespace dz {

std::u16string EscapedLine(std::u16string_view text)
{
    std::u16string line;
    for (const char16_t c : text) {
        if (c == u'\\')
            line += u"\\\\";
        else if (c == u'\n')
            line += u"\\n";
        else
            line += c;
    }
    return line;
}

std::optional<std::u16string> UnescapedLine(std::u16string_view line)
{
    std::u16string text;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != u'\\') {
            text += line[i];
            continue;
        }
        // A trailing lone backslash, or an escape other than backslash or n, makes the line
        // unreadable.
        if (++i == line.size()) return std::nullopt;
        if (line[i] == u'\\')
            text += u'\\';
        else if (line[i] == u'n')
            text += u'\n';
        else
            return std::nullopt;
    }
    return text;
}

}  // namespace dz
