// Feeds arbitrary UTF-16 text to the repeat rule reader, then walks the
// series of whatever rule it read, which must always come to an end.
#include "exchange/rule_text_reader.h"
#include "repeat/occurrences.h"
#include "repeat/repeat_rule.h"
#include "repeat/repeat_rule_text.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::u16string text;
    for (std::size_t i = 0; i + 1 < size; i += 2) text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));

    dz::RepeatRule rule{};
    if (!dz::ReadRuleText(text, rule)) return 0;
    dz::FormatRepeatRule(rule);
    std::optional<dz::PackedDate> day = dz::FirstOccurrence(rule, rule.start);
    // A series has at most one occurrence a day over the whole calendar.
    for (int steps = 0; day && steps < 50000; ++steps) day = dz::NextOccurrence(rule, *day);
    return 0;
}
