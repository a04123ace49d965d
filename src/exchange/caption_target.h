#pragma once

#include "store/field_desc.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace dz {

// The first label with a form control whose text, once its "&" marks are
// removed, is the caption; nothing when no label reads so.
std::optional<std::size_t> LabelOfCaption(Schema schema, std::u16string_view caption);

// The field a label names: the check box or choice standing right before it,
// otherwise the entry right after it. That may be the schema's end entry,
// which names no field.
std::size_t TargetOfLabel(Schema schema, std::size_t label);

}  // namespace dz
