#pragma once

#include "calendar/packed_date.h"

#include <QRect>

namespace dz {

class DrawKit;
class Program;
struct ScreenMetrics;
struct Settings;
struct ToDoList;

// Where the ToDo view puts its rows and columns. A font metric of 0 is
// taken as 1 and the view always has a row, so that no settings file stops
// it drawing.
//
// The due date, the start time and the days left each get the room the
// widest of their texts in the shown rows takes in the big font, a blank
// apart, so that every one reads whole; the title gets what is left of the
// row.
struct ToDoLayout {
    int width = 0;  // ToDoWidth: the client width less the frame
    int rows = 1;   // ToDoRows
    int smallHeight = 1;
    int bigHeight = 1;
    int dateLeft = 0;
    int dateRight = 0;
    int timeLeft = 0;
    int timeRight = 0;
    int daysLeft = 0;
    int daysRight = 0;
    int titleLeft = 0;

    int RowTop(int row) const { return row * bigHeight + smallHeight + 2; }
    int TitleLeft() const { return titleLeft; }
};

// The rows shown are those of `list` from its scroll position; `today`
// counts their days left.
ToDoLayout ToDoLayoutOf(const ScreenMetrics& screen, const DrawKit& kit, const Settings& settings, const ToDoList& list,
                        PackedDate today);
// The layout of the program's window and list as they are now.
ToDoLayout ToDoLayoutOf(const Program& program);

// The part of a row the selection inverts: the title column.
QRect ToDoRowBand(const ToDoLayout& layout, int row);

}  // namespace dz
