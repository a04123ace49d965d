/*
 * Reads CSV bytes into item records. RowsOf strips a byte-order mark, judges UTF-8 or the code
 * page from the bytes, and splits the rows. NamesOf takes the header's fields as column names.
 * Each later row is rebuilt as "name:value" lines of item text and handed to ParseItemText, which
 * fills a single ItemRecord reused across rows, so what a row leaves out keeps the earlier row's
 * value.
 */
#include "exchange/csv_import.h"

#include "calendar/text_convert.h"
#include "calendar/unicode_text.h"
#include "exchange/caption_target.h"
#include "exchange/csv_lines.h"
#include "store/item_schema.h"

#include <algorithm>
#include <string>

namespace dz {

namespace {

// AsRead falls out of the switch and returns the flag unchanged; Swap turns any nonzero flag into
// 0 and 0 into 1.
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
    // Pairs stop at the shorter list, so extra values are dropped. For example, names {Title,
    // Date} and values {Lunch} give "Title:Lunch\r\n" only.
    for (std::size_t k = 0; k < values.size() && k < names.size(); ++k) text += names[k] + u':' + values[k] + u"\r\n";
    return text;
}

// A CSV file's rows and how to read their bytes.
struct CsvRows {
    CsvEncoding encoding;
    std::vector<CsvFileLine> lines;

    std::u16string Text(std::string_view row, const CodePage& codePage) const
    {
        return encoding == CsvEncoding::Utf8 ? Utf8ToUtf16(row) : ToWide(codePage, row);
    }
};

CsvRows RowsOf(std::string_view bytes)
{
    const std::string_view text = WithoutByteOrderMark(bytes);
    const CsvEncoding encoding = CsvEncodingOf(text);
    return {encoding, SplitCsvFileLines(text, encoding)};
}

std::vector<std::u16string> NamesOf(const CsvRows& rows, const CodePage& codePage)
{
    if (rows.lines.empty()) return {};
    // The header is decoded like any row; names past kMaxCsvNames are cut, so their columns never
    // reach an item.
    std::vector<std::u16string> names = SplitCsvFields(rows.Text(rows.lines.front().bytes, codePage));
    if (names.size() > kMaxCsvNames) names.resize(kMaxCsvNames);
    return names;
}

}  // namespace

std::vector<ItemRecord> ReadCsvItems(std::string_view bytes, const ImportOptions& options,
                                     const ItemTextReading& reading, const SkippedCsvRow& skipped)
{
    std::vector<ItemRecord> items;
    ReadCsvItems(
        bytes, options, reading, [&items](const ItemRecord& item) { items.push_back(item); }, skipped);
    return items;
}

void ReadCsvItems(std::string_view bytes, const ImportOptions& options, const ItemTextReading& reading,
                  const std::function<void(const ItemRecord&)>& take, const SkippedCsvRow& skipped)
{
    const CsvRows rows = RowsOf(bytes);
    const std::vector<std::u16string> names = NamesOf(rows, reading.codePage);

    ItemRecord item;
    // Seeding the date makes the first row without one fall on the cursor day; later rows keep
    // whatever date the record last held.
    item.ItemDate = reading.cursorDate;
    // Starting at 1 skips the header row. An empty row is passed over without being told to
    // skipped.
    for (std::size_t i = 1; i < rows.lines.size(); ++i) {
        const CsvFileLine& line = rows.lines[i];
        if (line.bytes.empty()) continue;
        const std::vector<std::u16string> values = SplitCsvFields(rows.Text(line.bytes, reading.codePage));
        if (!ParseItemText(ItemTextOf(names, values), reading, item)) {
            if (skipped) skipped(line.number);
            continue;
        }
        // Serial is zeroed on every taken item, whatever the row gave, so each one is stored as a
        // new item.
        item.Serial = 0;
        item.Secret = Chosen(options.secret, item.Secret);
        item.ToDo = Chosen(options.toDo, item.ToDo);
        take(item);
    }
}

bool CsvHeaderNamesFields(std::string_view bytes, const CodePage& codePage)
{
    // Captions hold no line breaks, so the header ends at the first.
    const std::string_view text = WithoutByteOrderMark(bytes);
    const std::string_view header = text.substr(0, text.find_first_of("\r\n"));
    // Only the header line is decoded, with its encoding judged from that line alone.
    const CsvRows rows{CsvEncodingOf(header), {{header, 1}}};
    const std::vector<std::u16string> names = NamesOf(rows, codePage);
    // True as soon as one name matches a label; an empty header gives false.
    return std::ranges::any_of(
        names, [](const std::u16string& name) { return LabelOfCaption(kItemSchema, name).has_value(); });
}

}  // namespace dz
