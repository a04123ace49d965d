#pragma once

#include <QRect>

namespace dz {

class DrawKit;
struct ScreenMetrics;

// Where the ToDo view puts its rows. A font metric of 0 is taken as 1 and
// the view always has a row, so that no settings file stops it drawing.
// The title column starts this many column units from the left.
inline constexpr int kTitleColumn = 29;

struct ToDoLayout {
    int width = 0;  // ToDoWidth: the client width less the frame
    int rows = 1;   // ToDoRows
    int smallHeight = 1;
    int bigHeight = 1;
    int bigCharWidth = 1;  // the columns' unit

    int RowTop(int row) const { return row * bigHeight + smallHeight + 2; }
    int TitleLeft() const { return kTitleColumn * bigCharWidth + 1; }
};

ToDoLayout ToDoLayoutOf(const ScreenMetrics& screen, const DrawKit& kit);

// The part of a row the selection inverts: the title column.
QRect ToDoRowBand(const ToDoLayout& layout, int row);

}  // namespace dz
