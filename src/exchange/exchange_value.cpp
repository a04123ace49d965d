/*
 * Turns one field of an item record into its exchange text, with the conversion chosen by the
 * field's type. Numbers are narrowed to the field's width and written in decimal, dates and times
 * go through the calendar formatters, and stored texts are widened from the code page. The repeat
 * rule is decoded and written in its text form, and any other type gives an empty string.
 */
#include "exchange/exchange_value.h"

#include "calendar/date_text.h"
#include "calendar/text_convert.h"
#include "calendar/text_pieces.h"
#include "exchange/record_values.h"
#include "repeat/repeat_rule.h"
#include "repeat/repeat_rule_text.h"

#include <string>

namespace dz {

namespace {

std::u16string Decimal(std::int64_t value) { return WidenAscii(std::to_string(value)); }

std::u16string TimeValue(const ItemRecord& item, PackedTime time, TimeStyle style)
{
    const std::u16string text = FormatTime(time, style);
    // HasTime of anything but 1 puts the prefix in front of the stored time. ReadTimeValue in the
    // parser strips it and sets HasTime to 0.
    return item.HasTime == 1 ? text : u"None" + text;
}

}  // namespace

std::u16string ExchangeValue(const ItemRecord& item, const FieldDesc& desc, const CodePage& codePage, TimeStyle style)
{
    const std::int64_t number = NumberIn(item, desc.slot);
    switch (desc.type) {
    case FieldType::SmallNumber: return Decimal(static_cast<std::uint8_t>(number));
    case FieldType::FlagA:
    case FieldType::FlagB: return Decimal(static_cast<std::int32_t>(number));
    case FieldType::Number16: return Decimal(static_cast<std::uint16_t>(number));
    case FieldType::Date: return FormatDate(static_cast<PackedDate>(number));
    // A time field's number is cut to 16 bits before it is formatted.
    case FieldType::Time: return TimeValue(item, static_cast<std::uint16_t>(number), style);
    case FieldType::Number32: return Decimal(static_cast<std::int32_t>(number));
    case FieldType::ShortText:
    case FieldType::LongText: return ToWide(codePage, TextIn(item, desc.slot));
    case FieldType::ShortBlob: return FormatRepeatRule(DecodeRepeatRule(item.RepeatRule));
    default: return {};
    }
}

}  // namespace dz
