#pragma once

#include <QRect>

namespace dz {

class DrawKit;
struct ScreenMetrics;
struct Settings;

// Where the ToDo view puts its rows and columns. A font metric of 0 is
// taken as 1 and the view always has a row, so that no settings file stops
// it drawing.
//
// The due date, the start time and the days left each get the room their
// widest text takes in the big font, a blank apart; the title gets what is
// left of the row.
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

ToDoLayout ToDoLayoutOf(const ScreenMetrics& screen, const DrawKit& kit, const Settings& settings);

// The part of a row the selection inverts: the title column.
QRect ToDoRowBand(const ToDoLayout& layout, int row);

}  // namespace dz
