/*
 * Writes an item in its two text forms, CSV and clipboard. Both forms walk the exchange fields of
 * the item schema in the same order. Each value comes from ExchangeValue and is then escaped, so
 * CsvRow lines up with CsvHeader and ParseItemText can read ItemText back.
 */
#include "exchange/item_text_writer.h"

#include "exchange/exchange_fields.h"
#include "exchange/exchange_value.h"
#include "exchange/item_text_escaping.h"
#include "store/item_schema.h"

#include <vector>

namespace dz {

namespace {

constexpr std::u16string_view kLineEnd = u"\r\n";

std::u16string EscapedValue(const ItemRecord& item, const ExchangeField& field, const CodePage& codePage,
                            TimeStyle style)
{
    std::u16string escaped;
    // The value is escaped whole before it is quoted, so its quotes and line breaks cannot end the
    // cell or the line.
    AppendEscaped(escaped, ExchangeValue(item, kItemSchema[field.entry], codePage, style));
    return escaped;
}

// Every cell in double quotes followed by a comma, the last comma giving way
// to the line end.
std::u16string CsvLine(const std::vector<std::u16string>& cells)
{
    std::u16string line;
    for (const std::u16string& cell : cells) {
        line += u'"';
        line += cell;
        line += u"\",";
    }
    // This drops the comma after the last cell. With no cells the line is just CR LF.
    if (!line.empty()) line.pop_back();
    line += kLineEnd;
    return line;
}

}  // namespace

std::u16string CsvHeader()
{
    std::vector<std::u16string> captions;
    // The captions are moved out of the temporary field list, which is not used again.
    for (ExchangeField& field : ExchangeFields(kItemSchema)) captions.push_back(std::move(field.caption));
    return CsvLine(captions);
}

std::u16string CsvRow(const ItemRecord& item, const CodePage& codePage, TimeStyle style)
{
    std::vector<std::u16string> values;
    for (const ExchangeField& field : ExchangeFields(kItemSchema))
        values.push_back(EscapedValue(item, field, codePage, style));
    return CsvLine(values);
}

std::u16string ItemText(const ItemRecord& item, const CodePage& codePage, TimeStyle style)
{
    std::u16string text;
    // Caption, colon and escaped value are written with no space between them, as ParseItemText
    // splits at the first colon.
    for (const ExchangeField& field : ExchangeFields(kItemSchema)) {
        text += field.caption;
        text += u':';
        text += EscapedValue(item, field, codePage, style);
        text += kLineEnd;
    }
    return text;
}

}  // namespace dz
