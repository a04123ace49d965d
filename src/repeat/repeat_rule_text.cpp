/*
 * Builds the text line of a repeat rule. It appends the fields one after another in a fixed order
 * and names set members from the tables of repeat_rule_names.
 */
#include "repeat/repeat_rule_text.h"

#include "calendar/date_text.h"
#include "calendar/text_pieces.h"
#include "repeat/repeat_rule_names.h"

#include <span>
#include <string_view>

namespace dz {

namespace {

std::u16string Number(int value) { return WidenAscii(std::to_string(value)); }

// " name" for each member of the set, in the table's order.
void AppendListed(std::u16string& text, unsigned set, std::span<const std::u16string_view> names)
{
    for (std::size_t member = 0; member < names.size(); ++member) {
        // Table entry i stands for set member i + 1, as the occurrence tests read the sets:
        // Sunday, the first week and January are all MaskBit(1).
        if ((set & MaskBit(static_cast<int>(member) + 1)) == 0) continue;
        text += u' ';
        text += names[member];
    }
}

}  // namespace

std::u16string FormatRepeatRule(const RepeatRule& rule)
{
    // For an absent rule only this word is written, and none of its other bytes.
    if (!rule.present) return u"None";
    // A damaged kind byte is named as no repeat, so the text cannot tell it apart from kind None.
    std::u16string text(RepeatKindName(rule.kind));
    text += u' ' + FormatDate(rule.start);
    text += u' ' + FormatDate(rule.end);
    text += u' ' + Number(rule.interval);
    text += rule.byPosition ? u" Pos" : u" Date";
    text += u' ' + Number(MonthOf(rule.monthDay)) + u'/' + Number(DayOf(rule.monthDay));
    AppendListed(text, rule.weekdays, WeekdayNames);
    AppendListed(text, rule.weeks, WeekNames);
    AppendListed(text, rule.months, MonthNames);
    return text;
}

}  // namespace dz
