#pragma once

#include "views/schedule_layout.h"
#include "views/schedule_rows.h"

#include <QRect>

namespace dz {

class DrawKit;
class Program;
struct ScreenMetrics;
struct Settings;

// The three calendars, top to bottom: the month before the anchor, the
// anchor month and the month after it.
inline constexpr int kThreeMonthPanels = 3;
inline constexpr int kLinesPerPanel = 8;  // title, weekday names, six weeks

// Where the three-month view puts things: the day list left, the three
// calendars in the rightmost 22 small characters. The list's steps and
// modes are the schedule view's; only its row count is the view's own.
struct ThreeMonthLayout {
    ScheduleLayout list;
    int midCharWidth = 1;
    int panelLeft = 0;  // PL: where the calendars begin
    // The calendars' font and the pitch of their lines: the small font a
    // line apart on the pocket screen. A wider window spreads their lines
    // over its height, in the largest font that fits a line and leaves the
    // list two thirds of the width.
    KitFont calendarFont = KitFont::Small;
    int calendarCharWidth = 1;
    int calendarTextHeight = 1;
    int calendarLine = 1;

    int SmallHeight() const { return list.smallHeight; }
    int DayX(int column) const { return panelLeft + (3 * column + 1) * calendarCharWidth; }
    int LineTop(int line) const { return line * calendarLine; }
    // Where a calendar line's text begins: in the middle of a spread line.
    int TextTop(int line) const { return LineTop(line) + (calendarLine - calendarTextHeight) / 2; }
};

ThreeMonthLayout ThreeMonthLayoutOf(const ScreenMetrics& screen, const DrawKit& kit, const Settings& settings);
// The layout for the program's window as it is now.
ThreeMonthLayout ThreeMonthLayoutOf(const Program& program);

RowGeometry ThreeMonthRowGeometry(const ThreeMonthLayout& layout);

// The grid slot a panel shows, and the panel of a slot (-1 for none).
int PanelSlot(int panel);
int SlotPanel(int slot);

// The band of a list row that the selection inverts.
QRect ThreeMonthRowBand(const ThreeMonthLayout& layout, int row);

// The box of a calendar day, which the cursor inverts.
QRect ThreeMonthDayBox(const ThreeMonthLayout& layout, int panel, int row, int column);

}  // namespace dz
