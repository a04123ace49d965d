#pragma once

#include "views/draw_kit.h"

#include <QRect>

namespace dz {

// Where the schedule view's two small calendars stand below its list band:
// the cursor month at the left and the next month (or the ToDo box) at the
// right. In the pocket screen's room they keep its measures, a small
// character four pixels apart from the next. Given more room, below the list
// or across the window, they spread over all of it: each takes half the width
// and the whole height, its title, weekday heads and six weeks on evenly
// spaced lines, its texts in the largest of the kit's fonts whose days still
// fit their cells.
struct SmallCalendarLayout {
    bool roomy = false;
    KitFont font = KitFont::Small;
    int charWidth = 1;   // of that font
    int textHeight = 1;  // of that font
    int pitch = 1;       // from one day column to the next
    int line = 1;        // from one line of a calendar to the next
    int top = 0;         // the list band's bottom
    int viewHeight = 0;
    int smallCharWidth = 1;
    int smallHeight = 1;
    int midHeight = 1;

    int PanelLeft(int panel) const;
    QRect Frame(int panel) const;
    QRect TitleBox(int panel) const;
    QRect HeadBox(int panel, int column) const;
    // The box of the day in column k and week row r.
    QRect DayBox(int panel, int column, int row) const;
    // Where the taps of a day column begin.
    int ColumnLeft(int panel, int column) const;
    // The line under a day that holds records, and today's frame.
    int UnderlineY(int row) const;
    QRect TodayFrame(int panel, int column, int row) const;
    // The ToDo box in place of the right calendar.
    QRect ToDoBox() const;
    // Taps below this y pick days; above it they page back a month.
    int WeeksTop() const;
    // Taps on the right calendar end at this y.
    int Bottom() const;
    // The week row and day column under a tap, kept to the grid.
    int RowAt(int y) const;
    int ColumnAt(int panel, int x) const;

private:
    int LineTop(int line) const;
    int WeekTop(int row) const;
};

SmallCalendarLayout SmallCalendarLayoutOf(const DrawKit& kit, int width, int viewHeight, int listBand);

}  // namespace dz
