#pragma once

#include <initializer_list>

namespace dz {

class TableDialog;

// Groups radio buttons of a table dialog so that each group keeps one
// checked button of its own, and checks the first.
void GroupRadios(TableDialog& dialog, std::initializer_list<int> ids);

// The place in `ids` of the first checked radio button; 0 when none is.
int CheckedIndex(const TableDialog& dialog, std::initializer_list<int> ids);

}  // namespace dz
