#pragma once

#include "store/record_key.h"

namespace dz {

class Program;
struct VisibleRow;

// The key of a shown row (cursor date, start time, timed flag and serial);
// the serial is 0 where the row shows no stored item.
RecordKey RowSelectionKey(const Program& program, const VisibleRow& row);

// The same for the list views' selected row.
RecordKey ListSelectionKey(const Program& program);

}  // namespace dz
