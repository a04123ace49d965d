#include "tool/date_option.h"

#include "calendar/date_text.h"
#include "calendar/unicode_text.h"

#include <algorithm>

namespace dz {

std::optional<PackedDate> DateOption(const std::string& text)
{
    const std::optional<PackedDate> date = ParseDate(Utf8ToUtf16(text));
    if (!date || *date < 512) return std::nullopt;
    return date;
}

bool ReadDateOptions(const ToolArguments& arguments, std::size_t first, std::initializer_list<DateOptionSlot> slots)
{
    for (std::size_t i = first; i < arguments.size(); i += 2) {
        const auto slot =
            std::ranges::find_if(slots, [&](const DateOptionSlot& s) { return s.name == arguments[i]; });
        const std::optional<PackedDate> date =
            i + 1 < arguments.size() ? DateOption(arguments[i + 1]) : std::nullopt;
        if (slot == slots.end() || !date) return false;
        slot->date = *date;
    }
    return true;
}

}  // namespace dz
