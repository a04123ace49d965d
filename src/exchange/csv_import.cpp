#include "exchange/csv_import.h"

#include "calendar/text_convert.h"
#include "exchange/csv_lines.h"

#include <string>

namespace dz {

namespace {

std::int32_t Chosen(FlagChoice choice, std::int32_t flag)
{
    switch (choice) {
    case FlagChoice::Clear: return 0;
    case FlagChoice::Set: return 1;
    case FlagChoice::Swap: return flag ? 0 : 1;
    case FlagChoice::AsRead: break;
    }
    return flag;
}

std::u16string ItemTextOf(const std::vector<std::u16string>& names, const std::vector<std::u16string>& values)
{
    std::u16string text;
    for (std::size_t k = 0; k < values.size() && k < names.size(); ++k) text += names[k] + u':' + values[k] + u"\r\n";
    return text;
}

}  // namespace

std::vector<ItemRecord> ReadCsvItems(std::string_view bytes, const ImportOptions& options,
                                     const ItemTextReading& reading)
{
    std::vector<ItemRecord> items;
    ReadCsvItems(bytes, options, reading, [&items](const ItemRecord& item) { items.push_back(item); });
    return items;
}

void ReadCsvItems(std::string_view bytes, const ImportOptions& options, const ItemTextReading& reading,
                  const std::function<void(const ItemRecord&)>& take)
{
    const std::vector<std::string> lines = SplitCsvFileLines(bytes);
    if (lines.empty()) return;
    std::vector<std::u16string> names = SplitCsvFields(ToWide(reading.codePage, lines.front()));
    if (names.size() > kMaxCsvNames) names.resize(kMaxCsvNames);

    ItemRecord item;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        const std::vector<std::u16string> values = SplitCsvFields(ToWide(reading.codePage, lines[i]));
        if (!ParseItemText(ItemTextOf(names, values), reading, item)) continue;
        item.Serial = 0;
        item.Secret = Chosen(options.secret, item.Secret);
        item.ToDo = Chosen(options.toDo, item.ToDo);
        take(item);
    }
}

}  // namespace dz
