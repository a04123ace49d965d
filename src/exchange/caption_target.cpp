/*
 * Turns a caption read from a text form into the schema entry it names: LabelOfCaption finds the
 * matching label, then TargetOfLabel steps to the field that label names.
 */
#include "exchange/caption_target.h"

#include "calendar/text_convert.h"

#include <string>

namespace dz {

namespace {

bool NamesWithItsLabelAfter(FieldType type)
{
    return type == FieldType::FlagA || type == FieldType::FlagB || type == FieldType::Choice;
}

}  // namespace

std::optional<std::size_t> LabelOfCaption(Schema schema, std::u16string_view caption)
{
    // The scan stops at the first End entry or at the schema's size, whichever comes first; a
    // label of width 0 has no control and never matches.
    for (std::size_t entry = 0; entry < schema.size() && schema[entry].type != FieldType::End; ++entry) {
        const FieldDesc& desc = schema[entry];
        if (desc.type != FieldType::Label || desc.width == 0) continue;
        std::u16string text(desc.caption);
        StripAmpersands(text);
        if (text == caption) return entry;
    }
    return std::nullopt;
}

std::size_t TargetOfLabel(Schema schema, std::size_t label)
{
    // The label > 0 test guards the index. For example, a FlagA at entry 4 with its label at 5
    // gives 4, while a label at 5 before a value at 6 gives 6.
    if (label > 0 && NamesWithItsLabelAfter(schema[label - 1].type)) return label - 1;
    return label + 1;
}

}  // namespace dz
