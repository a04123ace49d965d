// Feeds arbitrary bytes to a CSV import as a file: split into lines, each
// line into fields, and the rows made into items.
#include "exchange/csv_import.h"
#include "exchange/csv_lines.h"
#include "platform/iconv_code_page.h"
#include "settings/settings.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const dz::IconvCodePage codePage;
    for (const dz::CsvFileLine& line : dz::SplitCsvFileLines(bytes, dz::CsvEncodingOf(bytes)))
        dz::SplitCsvFields(codePage.ToWide(std::string(line.bytes)));

    const dz::Settings settings;
    const dz::ItemTextReading reading{codePage, dz::TimeStyle::TwentyFourHour, dz::ItemTextDefaultsOf(settings), 0x677C,
                                      dz::ItemTextOrigin::CsvImport};
    dz::ReadCsvItems(bytes, {dz::FlagChoice::Swap, dz::FlagChoice::Swap}, reading);
    return 0;
}
