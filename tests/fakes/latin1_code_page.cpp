/*
 * Maps each byte to the UTF-16 unit of the same value, and back.
 */
#include "fakes/latin1_code_page.h"

namespace dz {

std::u16string Latin1CodePage::ToWide(std::string_view bytes) const
{
    std::u16string text;
    for (const char byte : bytes) text.push_back(static_cast<unsigned char>(byte));
    return text;
}

std::string Latin1CodePage::ToMultiByte(std::u16string_view text) const
{
    std::string bytes;
    // Units above 0xFF have no byte and become '?'.
    for (const char16_t unit : text) bytes.push_back(unit <= 0xFF ? static_cast<char>(unit) : '?');
    return bytes;
}

}  // namespace dz
