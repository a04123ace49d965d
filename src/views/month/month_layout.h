#pragma once

#include <QRect>

namespace dz {

class DrawKit;
struct ScreenMetrics;

// The five week rows of the anchor grid that the month view shows.
inline constexpr int kMonthRows = 5;
// However tall a cell is, it lists at most this many items.
inline constexpr int kMaxMonthCellLines = 16;

// Where the month view puts things. Everything follows from the client
// width, the view height and the kit's font metrics, so the values are
// worked out afresh whenever they are needed and always fit the picture.
struct MonthLayout {
    int width = 0;   // ClientWidth
    int height = 0;  // ViewHeight
    int smallHeight = 0;
    int smallCharWidth = 0;
    int midHeight = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    int gridTop = 0;       // the first cell row; the title and weekday rows lie above
    int linesPerCell = 0;  // item lines, one every midHeight pixels
};

MonthLayout MonthLayoutOf(const ScreenMetrics& screen, const DrawKit& kit);

// The pixels of a day cell inside its grid lines.
QRect MonthCellBox(const MonthLayout& layout, int row, int column);

// The box in a cell's bottom-right corner that holds the day number. Its
// right edge is the column's right grid line and its bottom the row's lower
// one.
struct DayNumberBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

DayNumberBox DayNumberBoxOf(const MonthLayout& layout, int row, int column);

}  // namespace dz
