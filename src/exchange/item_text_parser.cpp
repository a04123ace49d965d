/*
 * Reads an item from "caption:value" lines. It resets the record to the defaults, then finds each
 * caption's target field in the item schema and stores the converted value there. ParseItemText
 * drives the loop, and StoreValue picks a conversion by field type. Reading stops at the first
 * empty or colonless line, or at a target of type End. A value that does not read as a date or
 * time fails the whole parse, and so does a missing title.
 */
#include "exchange/item_text_parser.h"

#include "calendar/date_text.h"
#include "exchange/caption_target.h"
#include "exchange/item_text_escaping.h"
#include "exchange/leading_decimal.h"
#include "exchange/record_values.h"
#include "exchange/rule_text_reader.h"
#include "repeat/repeat_rule.h"
#include "settings/settings.h"
#include "store/item_schema.h"

#include <optional>
#include <string>

namespace dz {

namespace {

constexpr std::u16string_view kUntimed = u"None";

void SetDefaults(const ItemTextReading& reading, ItemRecord& item)
{
    const ItemTextDefaults& defaults = reading.defaults;
    // The start is DefStartTime whole hours with no minutes, and the end is the start plus
    // DefDuration, cut to 16 bits.
    item.StartTime = static_cast<std::uint16_t>(MakePackedTime(defaults.DefStartTime, 0));
    item.EndTime = static_cast<std::uint16_t>(item.StartTime + defaults.DefDuration);
    item.ConsecutiveDays = 1;
    item.KeyDate = reading.cursorDate;
    // The rule is emptied here, so a clipboard item, whose rule lines are ignored, does not
    // repeat.
    item.RepeatRule = ShortBlob{};
    item.HasTime = 1;
    item.Title[0] = '\0';
    item.Location[0] = '\0';
    item.Memo.length = 0;
    item.Memo.bytes[0] = '\0';
    item.LeadTime = static_cast<std::uint8_t>(defaults.PrivateLeadTime);
    item.ShowInWeek = defaults.PrivateWeekView;
    item.ShowInDay = defaults.PrivateDayView;
    item.Gray = defaults.PrivateGrayView;
    item.ShowInMonth = defaults.PrivateMonthView;
    item.AlarmEnabled = defaults.PrivateEnable;
}

std::optional<PackedTime> ReadTimeValue(std::u16string_view value, TimeStyle style, ItemRecord& item)
{
    // HasTime is only cleared here, never set back to 1, so one untimed time line makes the whole
    // item untimed.
    if (value.starts_with(kUntimed)) {
        item.HasTime = 0;
        value.remove_prefix(kUntimed.size());
    }
    return ParseTime(value, style);
}

void ReadRuleValue(std::u16string_view value, ItemRecord& item)
{
    // The text is read over the item's current rule, so only the parts it names change.
    RepeatRule rule = DecodeRepeatRule(item.RepeatRule);
    ReadRuleText(value, rule);
    item.RepeatRule = EncodeRepeatRule(rule);
}

// Stores the value in the target field; false when a date or time does not
// read, which fails the whole parse.
bool StoreValue(const FieldDesc& target, std::u16string_view value, const ItemTextReading& reading, ItemRecord& item)
{
    switch (target.type) {
    case FieldType::SmallNumber:
    case FieldType::FlagA:
    case FieldType::FlagB:
    // The mask keeps the low byte, so "300" stores 44 and text that starts with no digit stores 0.
    case FieldType::Choice: SetNumber(item, target.slot, LeadingDecimal(value) & 0xFF); return true;
    case FieldType::Number16: SetNumber(item, target.slot, LeadingDecimal(value) & 0xFFFF); return true;
    case FieldType::Number32: SetNumber(item, target.slot, LeadingDecimal(value)); return true;
    case FieldType::Date: {
        const std::optional<PackedDate> date = ParseDate(value);
        // A date that fails to read leaves the field as it was, but the false result fails the
        // parse.
        if (date) SetNumber(item, target.slot, *date);
        return date.has_value();
    }
    case FieldType::Time: {
        const std::optional<PackedTime> time = ReadTimeValue(value, reading.style, item);
        if (time) SetNumber(item, target.slot, static_cast<std::uint32_t>(*time));
        return time.has_value();
    }
    case FieldType::ShortText:
    case FieldType::LongText: SetText(item, target, reading.codePage, value); return true;
    case FieldType::ShortBlob:
        if (reading.origin == ItemTextOrigin::CsvImport) ReadRuleValue(value, item);
        return true;
    default: return true;
    }
}

}  // namespace

ItemTextDefaults ItemTextDefaultsOf(const Settings& settings)
{
    return {.DefStartTime = settings.DefStartTime,
            .DefDuration = settings.DefDuration,
            .PrivateLeadTime = settings.PrivateLeadTime,
            .PrivateWeekView = settings.PrivateWeekView,
            .PrivateDayView = settings.PrivateDayView,
            .PrivateGrayView = settings.PrivateGrayView,
            .PrivateMonthView = settings.PrivateMonthView,
            .PrivateEnable = settings.PrivateEnable};
}

bool ParseItemText(std::u16string_view text, const ItemTextReading& reading, ItemRecord& item)
{
    SetDefaults(reading, item);
    std::u16string_view rest = text;
    const char16_t lineEnd = LineEndOf(text);
    for (;;) {
        const std::u16string line = TakeUnescapedLine(rest, lineEnd);
        const std::size_t colon = line.find(u':');
        // The escaping turns line breaks inside values into CR LF without ending the line, so only
        // a real empty line stops here.
        if (line.empty() || colon == std::u16string::npos) break;
        // The caption runs to the first colon, so a value may itself hold colons.
        const std::u16string_view caption = std::u16string_view(line).substr(0, colon);
        const std::optional<std::size_t> label = LabelOfCaption(kItemSchema, caption);
        // An unknown caption is skipped, not treated as the end.
        if (!label) continue;
        const FieldDesc& target = kItemSchema[TargetOfLabel(kItemSchema, *label)];
        if (target.type == FieldType::End) break;
        if (!StoreValue(target, std::u16string_view(line).substr(colon + 1), reading, item)) return false;
    }
    // The title is empty after SetDefaults, so an item is kept only if a line wrote a non-empty
    // title.
    return item.Title[0] != '\0';
}

}  // namespace dz
