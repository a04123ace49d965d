#pragma once

#include "seams/code_page.h"

namespace dz {

// A code page in which every byte is the character of the same number, so
// that tests can write stored bytes and wide texts alike as plain literals.
class Latin1CodePage final : public CodePage {
public:
    std::u16string ToWide(std::string_view bytes) const override;
    std::string ToMultiByte(std::u16string_view text) const override;
};

}  // namespace dz
