#pragma once

#include <QString>

#include <string_view>

namespace dz {

// The program's UTF-16 texts as Qt takes them.
inline QString ToQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace dz
