/*
 * Copies the text, putting a CR before each LF that does not already follow one.
 */
#include "calendar/line_breaks.h"

namespace dz {

std::u16string WithCrLf(std::u16string_view text)
{
    std::u16string converted;
    converted.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r')) converted += u'\r';
        converted += text[i];
    }
    return converted;
}

}  // namespace dz
