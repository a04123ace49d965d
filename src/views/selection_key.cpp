#include "views/selection_key.h"

#include "program/program.h"

#include <algorithm>

namespace dz {

void ListSelectionKey(const Program& program, ItemRecord& item)
{
    const int selected = std::clamp(program.listView.SelectedRow, 0, kMaxListRows - 1);
    const VisibleRow& row = program.listView.RowTable[static_cast<std::size_t>(selected)];
    item.KeyDate = program.grid.CursorDate();
    item.StartTime = static_cast<std::uint16_t>(row.time);
    item.HasTime = row.timed;
    item.Serial = row.serial;
}

}  // namespace dz
