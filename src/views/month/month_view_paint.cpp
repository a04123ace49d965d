#include "views/month/month_view_paint.h"

#include "views/month/month_cell_items.h"
#include "views/month/month_cell_painter.h"
#include "views/month/month_layout.h"
#include "views/month_view_texts.h"
#include "views/program.h"

namespace dz {

namespace {

// A cell in the third row always holds a day of the anchor month.
constexpr int kAnchorMonthCell = 15;

void DrawTitle(const Program& program, Surface& surface, const MonthLayout& layout)
{
    program.kit.SelectFont(surface, KitFont::Small);
    const GridCell& middle = program.grid.Grid(AnchorSlot)[kAnchorMonthCell];
    const QRect box = CornerBox(0, 0, GridColumns * layout.cellWidth + 1, layout.smallHeight);
    surface.DrawTextIn(box, MonthViewTitle({middle.year, middle.month}), HorizontalAlign::Center,
                       VerticalAlign::Center);
    if (program.shell.SecretMode != 0) surface.Invert(box);
}

void DrawGrid(Surface& surface, const MonthLayout& layout)
{
    const int cw = layout.cellWidth;
    const int gridRight = GridColumns * cw;
    for (int i = 0; i <= GridColumns; ++i)
        surface.DrawLine(QPoint(i * cw, layout.smallHeight), QPoint(i * cw, layout.height - 1));
    // A box of the grid's top height, centred so that the names start right
    // at the title's line and end above the first row's, at any font size.
    const int namesTop = layout.smallHeight - (layout.gridTop - layout.smallHeight) / 2;
    for (int i = 0; i < GridColumns; ++i) {
        surface.DrawTextIn(CornerBox(i * cw + 1, namesTop, (i + 1) * cw, namesTop + layout.gridTop),
                           kMonthWeekdayNames[static_cast<std::size_t>(i)], HorizontalAlign::Center,
                           VerticalAlign::Center);
    }
    for (int i = 0; i <= kMonthRows; ++i) {
        const int y = layout.gridTop + i * layout.cellHeight - 1;
        surface.DrawLine(QPoint(0, y), QPoint(i == kMonthRows ? gridRight + 1 : gridRight, y));
    }
    surface.DrawLine(QPoint(0, layout.smallHeight), QPoint(gridRight, layout.smallHeight));
}

void DrawCells(Program& program, Surface& surface, const MonthLayout& layout)
{
    const Today today = ReadToday(program.seams.clock);
    const GridCell todayCell{today.year, today.month, today.day};
    const GridMonth anchor = program.grid.GridAnchor();
    const MonthGrid& grid = program.grid.Grid(AnchorSlot);
    MonthCellPainter painter(surface, program.kit, layout);
    for (int k = 0; k < kDayColorCells; ++k) {
        const GridCell& cell = grid[static_cast<std::size_t>(k)];
        // A label past the ends of the calendar would read the items of the
        // real day it repeats.
        const int lines = program.grid.CellInCalendar(AnchorSlot, k) ? layout.linesPerCell : 0;
        const MonthCellItems items =
            ReadMonthCellItems(program, MakePackedDate(cell.year, cell.month, cell.day), lines);
        const MonthCellMarks marks{GridMonth{cell.year, cell.month} == anchor, cell == todayCell};
        painter.Paint(k / GridColumns, k % GridColumns, cell, items, marks);
        program.kit.DayColorTable()[static_cast<std::size_t>(k)] = items.color;
    }
}

// A coloured cell inverts through the gray brush, any other through the
// background brush.
void InvertCell(const Program& program, Surface& surface, const MonthLayout& layout, GridCursor at)
{
    const int index = at.row * GridColumns + at.column;
    const bool colored = index >= 0 && index < kDayColorCells &&
                         program.kit.DayColorTable()[static_cast<std::size_t>(index)] != kNoColorCategory;
    program.kit.SelectBackgroundBrush(surface, colored);
    surface.InvertWithBrush(MonthCellBox(layout, at.row, at.column));
}

}  // namespace

void PaintMonthView(Program& program, Surface& surface)
{
    const MonthLayout layout = MonthLayoutOf(program.screen, program.kit);
    program.kit.PrepareDrawKit(surface);
    surface.FillBox(QRect(0, 0, layout.width, layout.height));
    // The schedule view opens at the start of the working day again.
    program.listView.FirstStep = 2 * program.settings.DefStartTime;
    program.listView.RememberedStep = program.listView.FirstStep;
    DrawTitle(program, surface, layout);
    DrawGrid(surface, layout);
    DrawCells(program, surface, layout);
    program.grid.previousCursor.column = CursorNotPainted;
    PaintMonthCursor(program, surface);
}

void PaintMonthCursor(Program& program, Surface& surface)
{
    const MonthLayout layout = MonthLayoutOf(program.screen, program.kit);
    CalendarGrid& grid = program.grid;
    if (grid.previousCursor.column != CursorNotPainted) InvertCell(program, surface, layout, grid.previousCursor);
    InvertCell(program, surface, layout, grid.cursor);
    grid.previousCursor = grid.cursor;
}

}  // namespace dz
