#include "platform/iconv_code_page.h"

#include <iconv.h>
#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <type_traits>

namespace dz {

namespace {

constexpr const char* DeviceCodePage = "CP932";
constexpr const char* NativeUtf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

constexpr char16_t ReplacementCharacter = u'\uFFFD';

// One iconv descriptor for the length of one conversion.
class Converter {
public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from))
    {
        if (handle_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::system_error(errno, std::generic_category(),
                                    std::string("no converter from ") + from + " to " + to);
        }
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts all of `input`. Where iconv refuses the input (a malformed,
    // incomplete or unmappable sequence), `onRefused` is given the input left
    // and the output so far; it appends a replacement and says how many input
    // bytes to step over, and the conversion goes on after them.
    template <typename OnRefused>
    std::string Run(std::string_view input, OnRefused onRefused)
    {
        std::string output;
        std::array<char, 4096> chunk;
        // iconv's prototype is not const-correct; it never writes to the input.
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        for (;;) {
            char* out = chunk.data();
            std::size_t outLeft = chunk.size();
            const bool flushing = inLeft == 0;
            const std::size_t result = flushing ? iconv(handle_, nullptr, nullptr, &out, &outLeft)
                                                : iconv(handle_, &in, &inLeft, &out, &outLeft);
            const int error = errno;
            output.append(chunk.data(), static_cast<std::size_t>(out - chunk.data()));
            if (result != static_cast<std::size_t>(-1)) {
                if (flushing) return output;
                continue;
            }
            if (error == E2BIG) continue;
            if (flushing) return output;
            const std::size_t skip =
                std::clamp<std::size_t>(onRefused(std::string_view(in, inLeft), output), 1, inLeft);
            in += skip;
            inLeft -= skip;
        }
    }

private:
    iconv_t handle_;
};

char16_t FirstUnit(std::string_view utf16Bytes)
{
    char16_t unit = 0;
    std::memcpy(&unit, utf16Bytes.data(), std::min(sizeof unit, utf16Bytes.size()));
    return unit;
}

// The bytes of the character at the start of native UTF-16 text: a surrogate
// pair is one character and gets one replacement, not two.
std::size_t CharacterLength(std::string_view utf16Bytes)
{
    const bool highSurrogate = FirstUnit(utf16Bytes) >= 0xD800 && FirstUnit(utf16Bytes) <= 0xDBFF;
    if (highSurrogate && utf16Bytes.size() >= 4) {
        const char16_t next = FirstUnit(utf16Bytes.substr(2));
        if (next >= 0xDC00 && next <= 0xDFFF) return 4;
    }
    return 2;
}

// The code page's single bytes below 0x80 are ASCII, as UTF-16's first
// characters are: such text is copied without a converter. Opening one costs
// more than most conversions, and the first in a process loads the code
// page's module.
template <typename Unit>
bool IsAscii(std::basic_string_view<Unit> text)
{
    return std::ranges::all_of(text, [](Unit unit) { return static_cast<std::make_unsigned_t<Unit>>(unit) < 0x80; });
}

}  // namespace

std::u16string IconvCodePage::ToWide(std::string_view bytes) const
{
    if (IsAscii(bytes)) return std::u16string(bytes.begin(), bytes.end());
    Converter converter(NativeUtf16, DeviceCodePage);
    const std::string units = converter.Run(bytes, [](std::string_view, std::string& output) {
        char raw[sizeof ReplacementCharacter];
        std::memcpy(raw, &ReplacementCharacter, sizeof raw);
        output.append(raw, sizeof raw);
        return std::size_t{1};
    });
    std::u16string wide(units.size() / sizeof(char16_t), u'\0');
    std::memcpy(wide.data(), units.data(), wide.size() * sizeof(char16_t));
    return wide;
}

std::string IconvCodePage::ToMultiByte(std::u16string_view text) const
{
    if (IsAscii(text)) return std::string(text.begin(), text.end());
    Converter converter(DeviceCodePage, NativeUtf16);
    const std::string_view raw(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t));
    return converter.Run(raw, [](std::string_view rest, std::string& output) {
        output += '?';
        return CharacterLength(rest);
    });
}

}  // namespace dz
