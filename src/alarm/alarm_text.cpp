/*
 * Title and location are fixed-size fields that may lack a terminator, so strnlen bounds each one
 * to its field before conversion.
 */
#include "alarm/alarm_text.h"

#include "calendar/text_convert.h"

#include <cstring>

namespace dz {

std::u16string AlarmTextOf(const ScanRecord& item, const CodePage& codePage)
{
    std::u16string text = ToWide(codePage, std::string_view(item.Title, strnlen(item.Title, sizeof item.Title)));
    const std::string_view location(item.Location, strnlen(item.Location, sizeof item.Location));
    if (!location.empty()) text += u" @" + ToWide(codePage, location);
    return text;
}

}  // namespace dz
