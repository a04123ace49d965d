// Feeds arbitrary text to the calendar file import: read by libical, its
// events turned into items.
#include "calendar/packed_date.h"
#include "exchange/calendar_import.h"
#include "platform/calendar_events.h"
#include "platform/iconv_code_page.h"
#include "settings/settings.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<dz::CalendarReading> reading =
        dz::ReadCalendarEvents(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!reading) return 0;
    const dz::IconvCodePage codePage;
    const dz::Settings settings;
    dz::ItemsOfCalendar(
        *reading, codePage, settings, [](const dz::ItemRecord&) { return false; },
        dz::SinglesUntil(dz::MakePackedDate(2026, 1, 1)));
    return 0;
}
