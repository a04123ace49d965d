#include "views/selection_key.h"

#include "program/program.h"

#include <algorithm>

namespace dz {

void SelectionKey(Program& program)
{
    ItemRecord& item = program.item;
    const int view = program.shell.ViewMode;
    item.KeyDate = program.grid.CursorDate();
    if (view != kInputScreen) item.Serial = 0;
    if (view == kThreeMonthView || view == kScheduleView || view == kToDoView) {
        const int selected = std::clamp(program.listView.SelectedRow, 0, kMaxListRows - 1);
        const VisibleRow& row = program.listView.RowTable[static_cast<std::size_t>(selected)];
        item.StartTime = static_cast<std::uint16_t>(row.time);
        item.Serial = row.serial;
        item.HasTime = row.timed;
    } else if (view == kMonthView) {
        item.StartTime = static_cast<std::uint16_t>(MakePackedTime(program.settings.DefStartTime, 0));
        item.HasTime = 1;
    }
}

}  // namespace dz
