#include "exchange/item_text_escaping.h"

namespace dz {

void AppendEscaped(std::u16string& out, std::u16string_view value)
{
    for (const char16_t c : value) {
        switch (c) {
        case u'\\': out += u"\\\\"; break;
        case u'"': out += u"\\\""; break;
        case u'\r': out += u'\\'; break;
        case u'\n': out += u'n'; break;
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
        if (c == u'\n') continue;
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
        default: line += c; break;
        }
    }
    rest.remove_prefix(at < rest.size() ? at + 1 : at);
    return line;
}

char16_t LineEndOf(std::u16string_view text) { return text.find(u'\r') == std::u16string_view::npos ? u'\n' : u'\r'; }

}  // namespace dz
