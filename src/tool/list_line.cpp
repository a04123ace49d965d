/*
 * Formats one record as tab-separated date, time, serial and title in UTF-8.
 */
#include "tool/list_line.h"

#include "calendar/date_text.h"
#include "calendar/text_convert.h"
#include "calendar/time_text.h"
#include "calendar/unicode_text.h"

#include <cstring>

namespace dz {

void WriteListLine(const ItemRecord& item, const CodePage& codePage, std::ostream& out)
{
    const std::u16string time = item.HasTime ? FormatTime24(item.StartTime) : std::u16string(u"None");
    // The title is a fixed char array that may lack a terminator. strnlen bounds it by the array's
    // size before conversion from the schedule's code page.
    const std::u16string title = ToWide(codePage, std::string_view(item.Title, strnlen(item.Title, sizeof item.Title)));
    out << Utf16ToUtf8(FormatDate(item.KeyDate)) << '\t' << Utf16ToUtf8(time) << '\t' << item.Serial << '\t'
        << Utf16ToUtf8(title) << '\n';
}

}  // namespace dz
