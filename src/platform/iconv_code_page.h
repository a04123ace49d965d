#pragma once

#include "platform/code_page.h"

namespace dz {

// The Japanese Windows code page through glibc iconv. It is named "CP932"
// rather than "SHIFT_JIS" because the latter reads 0x5C as the yen sign, while
// paths and texts written on the device mean a backslash by it.
//
// Each call opens and closes its own converter, so one object may be used from
// several threads at once; ASCII text needs none. Throws std::system_error when
// the C library has no converter for the code page and the text needs one.
class IconvCodePage final : public CodePage {
public:
    std::u16string ToWide(std::string_view bytes) const override;
    std::string ToMultiByte(std::u16string_view text) const override;
};

}  // namespace dz
