#include "tool/date_option.h"

#include "calendar/date_text.h"
#include "calendar/unicode_text.h"

namespace dz {

std::optional<PackedDate> DateOption(const std::string& text)
{
    const std::optional<PackedDate> date = ParseDate(Utf8ToUtf16(text));
    if (!date || *date < 512) return std::nullopt;
    return date;
}

}  // namespace dz
