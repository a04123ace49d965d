#pragma once

#include "views/small_calendar_layout.h"

#include <QRect>

namespace dz {

class DrawKit;
class Program;
struct ScreenMetrics;
struct Settings;

// Where the schedule view puts things, worked out from the client width, the
// kit's font metrics and the step settings. A metric or setting that would
// make a size vanish or a division fail is taken as the least that works, so
// that no settings file can stop the view from drawing.
struct ScheduleLayout {
    int clientWidth = 0;
    int viewHeight = 0;
    int width = 0;  // ViewWidth: the client width less a small character
    int smallHeight = 1;
    int smallCharWidth = 1;
    int midHeight = 1;
    int bigHeight = 1;
    int bigCharWidth = 1;
    int rowCount = 1;
    // The list and its header fill the band above this y; the small
    // calendars hang below it.
    int listBand = 174;
    int listLeft = 0;  // where the item texts begin
    int startHour = 0;
    int finalHour = 23;
    bool halfHours = false;
    bool listMode = false;
    bool twelveHour = false;
    SmallCalendarLayout calendars;

    // The time labels' box, and right of it the box of the a/p/m mark.
    int LabelLeft() const { return listLeft - 8 * bigCharWidth; }
    int LabelRight() const { return listLeft - 2 * bigCharWidth; }
    // The x of bar column j and of its vertical stroke.
    int BarX(int column) const { return LabelLeft() - width * column / 64; }
    int BarStrokeX(int column) const { return BarX(column) - width / 128; }
    int GraphRight() const { return BarX(3); }
    int HalfHourHeight() const;
    int GraphHeight() const;
    // The x where the right calendar's taps begin.
    int CalendarSplit() const { return calendars.PanelLeft(1) + 4; }
};

ScheduleLayout ScheduleLayoutOf(const ScreenMetrics& screen, const DrawKit& kit, const Settings& settings);
// The layout for the program's window as it is now.
ScheduleLayout ScheduleLayoutOf(const Program& program);

// The band of a row that the selection inverts.
QRect RowBand(const ScheduleLayout& layout, int row);

// The box of a small calendar's day: column k, row r of panel 0 or 1.
QRect CalendarDayBox(const ScheduleLayout& layout, int panel, int column, int row);

// The left calendar's cell that its cursor inverts.
QRect CalendarCursorBox(const ScheduleLayout& layout, int column, int row);

// The column and the row of the calendar days under a tap, in surface
// coordinates, the inverse of CalendarDayBox; kept to the grid.
int CalendarColumnAt(const ScheduleLayout& layout, int panel, int x);
int CalendarRowAt(const ScheduleLayout& layout, int y);

}  // namespace dz
