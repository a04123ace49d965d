// Feeds arbitrary text to the item text parser as a paste and as a CSV
// import would, then writes the parsed item out again.
#include "exchange/item_text_parser.h"
#include "exchange/item_text_writer.h"
#include "platform/iconv_code_page.h"
#include "settings/settings.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first byte chooses the origin and the time style; the rest is the
    // text as UTF-16 code units, so that lone surrogates are tried too.
    if (size == 0) return 0;
    const std::uint8_t options = data[0];
    std::u16string text;
    for (std::size_t i = 1; i + 1 < size; i += 2) text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));

    const dz::IconvCodePage codePage;
    const dz::Settings settings;
    const dz::TimeStyle style = (options & 1) ? dz::TimeStyle::TwentyFourHour : dz::TimeStyle::TwelveHour;
    const dz::ItemTextReading reading{codePage, style, dz::ItemTextDefaultsOf(settings), 0x677C,
                                      (options & 2) ? dz::ItemTextOrigin::CsvImport : dz::ItemTextOrigin::Clipboard};
    dz::ItemRecord item;
    if (dz::ParseItemText(text, reading, item)) {
        dz::CsvRow(item, codePage, style);
        dz::ItemText(item, codePage, style);
    }
    return 0;
}
