#pragma once

#include "store/field_desc.h"

#include <cstddef>
#include <string>
#include <vector>

namespace dz {

// One value of an item as the text forms carry it: the caption that names it
// (with the control label's "&" removed) and the schema entry holding it.
struct ExchangeField {
    std::u16string caption;
    std::size_t entry = 0;

    bool operator==(const ExchangeField&) const = default;
};

// The fields the item text and the CSV rows carry, in schema order: every
// value with a form control, captioned by the label before it, and every
// check box, captioned by the label after it. Labels, group boxes and fields
// without a control carry nothing themselves.
std::vector<ExchangeField> ExchangeFields(Schema schema);

}  // namespace dz
