#include "calendar/text_convert.h"

#include "seams/code_page.h"

#include <cstring>

namespace dz {

namespace {

template <typename Char>
std::basic_string_view<Char> UpToNul(std::basic_string_view<Char> text)
{
    return text.substr(0, text.find(Char{}));
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The encoding of the longest leading part of `text` that fits in `room`
// bytes. The code page is stateless, so a longer prefix never encodes shorter
// and the cut can be found by halving rather than character by character.
std::string LongestFittingPrefix(const CodePage& codePage, std::u16string_view text, std::size_t room)
{
    std::size_t fits = 0;
    std::size_t tooLong = text.size();
    while (tooLong - fits > 1) {
        const std::size_t middle = fits + (tooLong - fits) / 2;
        if (codePage.ToMultiByte(text.substr(0, middle)).size() <= room) {
            fits = middle;
        } else {
            tooLong = middle;
        }
    }
    if (fits > 0 && IsHighSurrogate(text[fits - 1]) && IsLowSurrogate(text[fits])) --fits;
    return codePage.ToMultiByte(text.substr(0, fits));
}

}  // namespace

std::u16string ToWide(const CodePage& codePage, std::string_view bytes) { return codePage.ToWide(UpToNul(bytes)); }

int ToMultiByte(const CodePage& codePage, std::u16string_view text, char* buffer, int bufferSize)
{
    if (buffer == nullptr || bufferSize <= 0) return -1;
    text = UpToNul(text);
    const auto room = static_cast<std::size_t>(bufferSize - 1);
    std::string bytes = codePage.ToMultiByte(text);
    if (bytes.size() > room) bytes = LongestFittingPrefix(codePage, text, room);
    std::memcpy(buffer, bytes.data(), bytes.size());
    buffer[bytes.size()] = '\0';
    return static_cast<int>(bytes.size());
}

std::string ToMultiByte(const CodePage& codePage, std::u16string_view text)
{
    return codePage.ToMultiByte(UpToNul(text));
}

void StripAmpersands(std::u16string& text)
{
    if (text.size() > MaxLabelLength) text.resize(MaxLabelLength);
    std::erase(text, u'&');
}

}  // namespace dz
