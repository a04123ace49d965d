#pragma once

#include "calendar/month_grid.h"
#include "views/month/month_cell_items.h"
#include "views/month/month_layout.h"

namespace dz {

class DrawKit;
class Surface;

// How a day cell is to be drawn besides its items.
struct MonthCellMarks {
    bool anchorMonth = false;  // its day number is shown inverted
    bool today = false;        // it gets a frame
};

// Draws one day cell of the month view: its colour, its item lines with
// their icons, the day number in the bottom-right corner and today's frame.
class MonthCellPainter {
public:
    MonthCellPainter(Surface& surface, const DrawKit& kit, const MonthLayout& layout)
        : surface_(surface), kit_(kit), layout_(layout)
    {}

    void Paint(int row, int column, const GridCell& cell, const MonthCellItems& items, MonthCellMarks marks);

private:
    void FillColor(const QRect& box, int column, const MonthCellItems& items);
    void DrawLines(const QRect& box, const DayNumberBox& dayBox, const std::vector<MonthCellLine>& lines);
    void DrawDayNumber(const DayNumberBox& box, int day, bool inverted);
    void DrawTodayFrame(const QRect& cellBox, const DayNumberBox& dayBox);

    Surface& surface_;
    const DrawKit& kit_;
    const MonthLayout& layout_;
};

}  // namespace dz
