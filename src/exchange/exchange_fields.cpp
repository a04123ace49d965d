/*
 * Lists the schema values that the text forms carry, each with the caption naming it. One pass,
 * stopping at the End entry, skips entries of width 0, takes each value field captioned by the
 * entry before it, and takes each FlagA or FlagB check box captioned by the label right after it.
 */
#include "exchange/exchange_fields.h"

#include "calendar/text_convert.h"

namespace dz {

namespace {

bool IsValue(FieldType type)
{
    switch (type) {
    case FieldType::SmallNumber:
    case FieldType::Number16:
    case FieldType::Date:
    case FieldType::Time:
    case FieldType::Number32:
    case FieldType::ShortText:
    case FieldType::LongText:
    case FieldType::ShortBlob: return true;
    default: return false;
    }
}

bool IsFlag(FieldType type) { return type == FieldType::FlagA || type == FieldType::FlagB; }

std::u16string LabelText(const FieldDesc& desc)
{
    if (desc.type != FieldType::Label) return {};
    std::u16string text(desc.caption);
    StripAmpersands(text);
    return text;
}

}  // namespace

std::vector<ExchangeField> ExchangeFields(Schema schema)
{
    std::vector<ExchangeField> fields;
    for (std::size_t entry = 0; entry < schema.size() && schema[entry].type != FieldType::End; ++entry) {
        const FieldDesc& desc = schema[entry];
        if (desc.width == 0) continue;
        if (IsValue(desc.type)) {
            // A value at entry 0, or one whose preceding entry is not a label, gets an empty
            // caption, since LabelText returns empty for anything but a label.
            fields.push_back({entry > 0 ? LabelText(schema[entry - 1]) : std::u16string(), entry});
        } else if (IsFlag(desc.type) && entry + 1 < schema.size() && schema[entry + 1].type == FieldType::Label) {
            fields.push_back({LabelText(schema[entry + 1]), entry});
        }
    }
    return fields;
}

}  // namespace dz
