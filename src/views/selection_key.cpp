#include "views/selection_key.h"

#include "program/program.h"

#include <algorithm>

namespace dz {

void RowSelectionKey(const Program& program, const VisibleRow& row, ItemRecord& item)
{
    item.KeyDate = program.grid.CursorDate();
    item.StartTime = static_cast<std::uint16_t>(row.time);
    item.HasTime = row.timed;
    item.Serial = row.serial;
}

void ListSelectionKey(const Program& program, ItemRecord& item)
{
    const int selected = std::clamp(program.listView.SelectedRow, 0, kMaxListRows - 1);
    RowSelectionKey(program, program.listView.RowTable[static_cast<std::size_t>(selected)], item);
}

}  // namespace dz
