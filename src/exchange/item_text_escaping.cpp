/*
 * Escapes values for the item text and undoes that escaping line by line. The line end chosen by
 * LineEndOf decides how TakeUnescapedLine splits, so a text and its own line ends are read
 * together.
 */
#include "exchange/item_text_escaping.h"

namespace dz {

void AppendEscaped(std::u16string& out, std::u16string_view value)
{
    for (std::size_t i = 0; i < value.size(); ++i) {
        switch (const char16_t c = value[i]) {
        case u'\\': out += u"\\\\"; break;
        case u'"': out += u"\\\""; break;
        // The CR becomes the backslash alone, and the LF that follows it adds the letter n.
        case u'\r': out += u'\\'; break;
        // A line feed without its CR, from a memo stored before line breaks
        // were made CR LF, is the same line break.
        case u'\n': out += i > 0 && value[i - 1] == u'\r' ? u"n" : u"\\n"; break;
        default: out += c; break;
        }
    }
}

std::u16string TakeUnescapedLine(std::u16string_view& rest, char16_t lineEnd)
{
    std::u16string line;
    std::size_t at = 0;
    while (at < rest.size() && rest[at] != lineEnd) {
        const char16_t c = rest[at++];
        // This is reached only with CR as the line end, because an LF line end stops the loop
        // first.
        if (c == u'\n') continue;
        // A backslash that is the last character of rest is kept as it is.
        if (c != u'\\' || at == rest.size()) {
            line += c;
            continue;
        }
        switch (rest[at]) {
        case u'n':
            line += u"\r\n";
            ++at;
            break;
        case u'\\':
            line += u'\\';
            ++at;
            break;
        case u'"':
            line += u'"';
            ++at;
            break;
        // For an unknown escape the backslash is kept, and the next character is read as plain
        // text on the next turn.
        default: line += c; break;
        }
    }
    // The line end is consumed too, unless the text ran out.
    rest.remove_prefix(at < rest.size() ? at + 1 : at);
    return line;
}

char16_t LineEndOf(std::u16string_view text) { return text.find(u'\r') == std::u16string_view::npos ? u'\n' : u'\r'; }

}  // namespace dz
