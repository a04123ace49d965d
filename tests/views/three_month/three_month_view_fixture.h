#pragma once

#include "views/schedule/schedule_view_fixture.h"
#include "views/three_month/three_month_layout.h"
#include "views/three_month/three_month_view.h"
#include "views/three_month/three_month_view_paint.h"

namespace dz {

// The three-month view over the schedule view's fresh schedule and window,
// anchored on November 2001 with the cursor on Wednesday the 28th.
class ThreeMonthViewFixture : public ScheduleViewFixture {
protected:
    ThreeMonthViewFixture() { program.shell.ViewMode = kThreeMonthView; }

    ThreeMonthLayout Layout3() const { return ThreeMonthLayoutOf(program.screen, program.kit, program.settings); }

    void Paint()
    {
        Buffer().ClearTextLog();
        view3.Paint();
    }

    // Anchors the calendars on `anchor` and puts the cursor on `date` in the
    // calendar that shows its month.
    void PutCursor(PackedDate anchor, PackedDate date)
    {
        program.grid.SetGridPackedDate(anchor, ShownRows::Six);
        for (const int slot : {PreviousMonthSlot, AnchorSlot, NextMonthSlot}) {
            const MonthGrid& grid = program.grid.Grid(slot);
            if (grid[15].month != MonthOf(date) || !program.grid.CellInCalendar(slot, 15)) continue;
            for (int cell = 0; cell < GridCellCount; ++cell) {
                const GridCell& day = grid[static_cast<std::size_t>(cell)];
                if (MakePackedDate(day.year, day.month, day.day) == date) {
                    program.grid.cursor = {cell % GridColumns, slot * GridRows + cell / GridColumns};
                    return;
                }
            }
        }
        ADD_FAILURE() << "no calendar shows " << date;
    }

    // The middle of a calendar day's box, in window coordinates.
    QPoint DayPoint(int panel, int row, int column) const
    {
        const QRect box = ThreeMonthDayBox(Layout3(), panel, row, column);
        return {box.center().x(), box.center().y() + kCommandBar};
    }

    ThreeMonthView view3{program, shell, RecordStores(), RecordDeletes()};
};

}  // namespace dz
