#pragma once

#include <QRect>

namespace dz {

class DrawKit;
class Program;
struct ScreenMetrics;
struct Settings;

// One column of times and seven of days.
inline constexpr int kWeekScreenColumns = 8;

// Where the week view puts things: eight equal columns, one of times and
// seven of days, over rows one small line high. Worked out at every draw
// from the client width, the small font and the settings; a metric or a
// setting that would make a size vanish is taken as the least that works.
struct WeekLayout {
    int clientWidth = 0;
    int viewHeight = 0;
    int smallHeight = 1;
    int smallCharWidth = 1;
    int rowHeight = 2;    // WeekRowHeight
    int rows = 2;         // WeekRows, the header row included
    int columnWidth = 1;  // WeekColumnWidth
    int topWeekLine = 0;  // week rows given to untimed items
    int startHour = 0;
    int finalHour = 23;
    int cursorDay = 0;  // the cursor's column, Sunday 0
    bool halfHours = false;
    bool listMode = false;
    bool twelveHour = false;
    bool floating = false;  // WeekFloat: the time column stays left of the cursor day

    // The last week row that shows items.
    int LastRow() const { return rows - 2; }
    // The screen column of a day: right of the time column, which floats
    // just left of the cursor day.
    int ScreenColumn(int day) const { return floating && day < cursorDay ? day : day + 1; }
    int TimeColumnX() const { return floating ? cursorDay * columnWidth + 1 : 0; }
    // The x just right of the time column's last pixel.
    int TimeColumnEnd() const { return (floating ? cursorDay + 1 : 1) * columnWidth; }
    // The cell of week row `row` in screen column `column`.
    QRect Cell(int column, int row) const;
    // The day under screen column `column`, or -1 for the fixed time column.
    int DayOfColumn(int column) const;
};

// What the week's lists would fill: the rows that the longest ladder takes
// before the end of the day, and the most untimed items of a day.
struct WeekRowsNeeded {
    int ladder = 0;
    int untimed = 0;
};

// A window wider than the pocket screen shows more of the week: half-hour
// steps where it has room for the whole day in them, as many rows as `needed`
// asks for where its room allows (untimed rows only beside the whole ladder),
// and its rows spread over its height.
WeekLayout WeekLayoutOf(const ScreenMetrics& screen, const DrawKit& kit, const Settings& settings, int cursorDay,
                        WeekRowsNeeded needed = {});

// The layout of the program's screen, kit, settings, grid cursor and week.
WeekLayout CurrentWeekLayout(const Program& program);

}  // namespace dz
