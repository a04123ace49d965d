#pragma once

namespace dz {

class Program;
struct ItemRecord;

// The key of the list views' selected row (cursor date, start time, timed
// flag and serial) into `item`; the serial is 0 where the row shows no
// stored item.
void ListSelectionKey(const Program& program, ItemRecord& item);

}  // namespace dz
