#pragma once

namespace dz {

class Program;
struct ItemRecord;
struct VisibleRow;

// The key of a shown row (cursor date, start time, timed flag and serial)
// into `item`; the serial is 0 where the row shows no stored item.
void RowSelectionKey(const Program& program, const VisibleRow& row, ItemRecord& item);

// The same for the list views' selected row.
void ListSelectionKey(const Program& program, ItemRecord& item);

}  // namespace dz
