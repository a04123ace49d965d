/*
 * Builds the text a list row shows for an item and the DayEntry that carries it. EntryText
 * converts the record's fixed-size title and location fields through the code page and cuts the
 * result to kDayTextLength, which is what lets ItemEntry copy it into the entry's fixed array.
 */
#include "day_list/entry_text.h"

#include "calendar/text_convert.h"
#include "day_list/day_list.h"
#include "store/item_record.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace dz {

std::u16string EntryText(const ItemRecord& item, const CodePage& codePage, bool withLocation)
{
    // strnlen stops at the field's size, so a title that fills its whole field without a
    // terminating zero still converts.
    std::u16string text = ToWide(codePage, std::string_view(item.Title, strnlen(item.Title, sizeof item.Title)));
    const std::size_t locationLength = strnlen(item.Location, sizeof item.Location);
    if (withLocation && locationLength > 0)
        text += u" @" + ToWide(codePage, std::string_view(item.Location, locationLength));
    // Keeping at most 63 units means ItemEntry's copy fits the array and its uint8_t length. For
    // example, 70 units are cut to 63, or to 62 when the 63rd is a high surrogate.
    if (text.size() > kDayTextLength) {
        text.resize(kDayTextLength);
        // Half of a surrogate pair is no character at all.
        if (text.back() >= 0xD800 && text.back() <= 0xDBFF) text.pop_back();
    }
    return text;
}

DayEntry ItemEntry(const ItemRecord& item, std::u16string_view text)
{
    DayEntry entry{.time = item.StartTime,
                   .endTime = item.EndTime,
                   .serial = item.Serial,
                   .timed = item.HasTime,
                   .color = item.ItemColor,
                   .icon = item.ItemIcon,
                   .alarm = item.AlarmEnabled,
                   .toDo = item.ToDo};
    std::ranges::copy(text, entry.text.begin());
    entry.textLength = static_cast<std::uint8_t>(text.size());
    return entry;
}

}  // namespace dz
