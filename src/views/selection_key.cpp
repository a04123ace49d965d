/*
 * Builds record keys for shown rows from the grid's cursor date and the row's timed flag, time and
 * serial.
 */
#include "views/selection_key.h"

#include "views/program.h"

#include <algorithm>

namespace dz {

RecordKey RowSelectionKey(const Program& program, const VisibleRow& row)
{
    return {program.grid.CursorDate(), row.timed, static_cast<std::uint16_t>(row.time), row.serial};
}

RecordKey ListSelectionKey(const Program& program)
{
    // The selection is kept to 0..kMaxListRows-1, so an out-of-range index still reads a row of
    // the table.
    const int selected = std::clamp(program.listView.SelectedRow, 0, kMaxListRows - 1);
    return RowSelectionKey(program, program.listView.RowTable[static_cast<std::size_t>(selected)]);
}

}  // namespace dz
