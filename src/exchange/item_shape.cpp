/*
 * Two helpers for an item that arrives as text. One finds whether any line gives the end time. The
 * other repairs the record the way the input screen would.
 */
#include "exchange/item_shape.h"

namespace dz {

bool ItemTextGivesAnEnd(std::u16string_view text)
{
    constexpr std::u16string_view kEndCaption = u"終了:";
    for (std::size_t line = 0;;) {
        // Only the start of a line counts, so the caption in the middle of a line does not.
        if (text.substr(line).starts_with(kEndCaption)) return true;
        const std::size_t lineEnd = text.find(u'\n', line);
        if (lineEnd == std::u16string_view::npos) return false;
        line = lineEnd + 1;
    }
}

void KeepInInputShape(std::int32_t defaultDuration, bool endGiven, ItemRecord& item)
{
    if (item.ConsecutiveDays == 0) item.ConsecutiveDays = 1;
    // The replaced end is cut to 16 bits.
    if (!endGiven || item.EndTime < item.StartTime)
        item.EndTime = static_cast<std::uint16_t>(item.StartTime + defaultDuration);
}

}  // namespace dz
