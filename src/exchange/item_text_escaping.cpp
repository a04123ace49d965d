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

std::u16string TakeUnescapedLine(std::u16string_view& rest)
{
    std::u16string line;
    std::size_t at = 0;
    while (at < rest.size() && rest[at] != u'\r') {
        const char16_t c = rest[at++];
        if (c == u'\n') continue;
        if (c != u'\\' || at == rest.size()) {
            line += c;
            continue;
        }
        switch (rest[at]) {
        case u'n': line += u"\r\n"; ++at; break;
        case u'\\': line += u'\\'; ++at; break;
        case u'"': line += u'"'; ++at; break;
        default: line += c; break;
        }
    }
    rest.remove_prefix(at < rest.size() ? at + 1 : at);
    return line;
}

}  // namespace dz
