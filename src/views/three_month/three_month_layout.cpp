/*
 * Works out where the three-month view draws things. ThreeMonthLayoutOf starts from the schedule
 * view's layout and settles the list's half-hour mode and row count. It then picks the calendars'
 * font, their line pitch and the x where they begin. The other functions take a finished layout
 * and derive rectangles from it: the list's row geometry, a row's selection band and a calendar
 * day's box. They also map between panel indexes (0 at the top) and grid slots through
 * kPanelSlots.
 */
#include "views/three_month/three_month_layout.h"

#include "calendar/calendar_grid.h"
#include "program/screen_metrics.h"
#include "settings/settings.h"
#include "views/draw_kit.h"
#include "views/list_view_state.h"
#include "views/program.h"
#include "views/render_surface.h"

#include <algorithm>
#include <array>

namespace dz {

namespace {

// The panels' order on screen, top to bottom; PanelSlot and SlotPanel both index this array, so
// its order is the panel numbering.
constexpr std::array<int, kThreeMonthPanels> kPanelSlots = {PreviousMonthSlot, AnchorSlot, NextMonthSlot};
// The calendars' width in characters of their font.
constexpr int kPanelCharacters = 22;

// The list rows the view height holds.
int RoomRows(const ScreenMetrics& screen, const ScheduleLayout& list)
{
    // Two pixels go to the frame and one midHeight row to the header line; e.g. ViewHeight 242 and
    // midHeight 16 give 240 / 16 - 1 = 14 rows.
    return (screen.ViewHeight - 2) / list.midHeight - 1;
}

// No more than the ladder has steps.
int ListRowCount(const ScreenMetrics& screen, const ScheduleLayout& list)
{
    int rows = RoomRows(screen, list);
    // The ladder has finalHour steps, twice that in half hours.
    const int steps = (list.halfHours ? 2 : 1) * list.finalHour;
    // When the room exceeds the ladder, the rows are cut to its steps plus one; e.g. finalHour 24
    // hourly with room for 30 gives 25. The clamp then keeps at least one row and at most
    // kMaxListRows.
    if (rows > steps) rows = steps + 1;
    return std::clamp(rows, 1, kMaxListRows);
}

}  // namespace

ThreeMonthLayout ThreeMonthLayoutOf(const ScreenMetrics& screen, const DrawKit& kit, const Settings& settings)
{
    ThreeMonthLayout layout;
    layout.list = ScheduleLayoutOf(screen, kit, settings);
    // Only a window wider than kFreshClientWidth may switch to half hours and spread the calendars
    // over its height.
    const bool wider = screen.ClientWidth > kFreshClientWidth;
    // A wider window with room for the whole day in half hours shows it so.
    if (wider && RoomRows(screen, layout.list) > 2 * layout.list.finalHour) layout.list.halfHours = true;
    // The row count is taken after halfHours is settled, since the half-hour ladder has twice the
    // steps.
    layout.list.rowCount = ListRowCount(screen, layout.list);
    layout.midCharWidth = std::max(kit.MidCharWidth(), 1);
    // The narrow case: the list's small font, lines one small-text height apart.
    layout.calendarCharWidth = layout.list.smallCharWidth;
    layout.calendarTextHeight = layout.list.smallHeight;
    layout.calendarLine = layout.list.smallHeight;
    if (wider) {
        // The ToDo box below the calendars keeps a quarter of the height.
        const int room = settings.ToDoHalfDisp != 0 ? screen.ViewHeight * 3 / 4 : screen.ViewHeight - 1;
        const int line = room / (kThreeMonthPanels * kLinesPerPanel);
        const struct {
            KitFont font;
            int height;
            int charWidth;
        } fonts[] = {{KitFont::Big, kit.BigHeight(), kit.BigCharWidth()},
                     {KitFont::Mid, kit.MidHeight(), kit.MidCharWidth()}};
        // Big is tried before Mid, and the first font that fits both the line and a third of the
        // width wins. If neither fits, the small font set above stays.
        for (const auto& candidate : fonts) {
            if (candidate.height <= line && kPanelCharacters * candidate.charWidth <= screen.ClientWidth / 3) {
                layout.calendarFont = candidate.font;
                layout.calendarCharWidth = std::max(candidate.charWidth, 1);
                layout.calendarTextHeight = std::max(candidate.height, 1);
                break;
            }
        }
        // The pitch is never less than the chosen text height, so a font taller than the spread
        // line still gets whole lines.
        layout.calendarLine = std::max(line, layout.calendarTextHeight);
    }
    // The calendars take the rightmost 22 characters; for a window narrower than that they start
    // at 0.
    layout.panelLeft = std::max(screen.ClientWidth - kPanelCharacters * layout.calendarCharWidth, 0);
    return layout;
}

RowGeometry ThreeMonthRowGeometry(const ThreeMonthLayout& layout)
{
    const int mw = layout.midCharWidth;
    const int mh = layout.list.midHeight;
    const int pl = layout.panelLeft;
    // Labels fill the first 7 mid characters, then a mark column 2 big characters wide; text runs
    // to just short of the calendars. Every row kind starts one midHeight down, under the header.
    return RowGeometry{
        .labelLeft = 1,
        .labelRight = 7 * mw + 1,
        .markRight = 7 * mw + 1 + 2 * layout.list.bigCharWidth,
        .textLeft = 8 * mw + 1,
        .textRight = pl - 1,
        .bandRight = pl - 2,
        .untimedTop = mh + 1,
        .timedTop = mh + 1,
        .listItemTop = mh + 1,
        .pullBackClear = QRect(1, mh + 1, pl - 1, layout.list.rowCount * mh),
        .bars = false,
    };
}

// The panel is clamped, so an out-of-range panel gives the top or bottom slot rather than reading
// past the array.
int PanelSlot(int panel) { return kPanelSlots[static_cast<std::size_t>(std::clamp(panel, 0, kThreeMonthPanels - 1))]; }

int SlotPanel(int slot)
{
    const auto found = std::ranges::find(kPanelSlots, slot);
    return found == kPanelSlots.end() ? -1 : static_cast<int>(found - kPanelSlots.begin());
}

QRect ThreeMonthRowBand(const ThreeMonthLayout& layout, int row)
{
    const int mh = layout.list.midHeight;
    // Row 0 lies one midHeight down, below the header line.
    return QRect(1, (row + 1) * mh + 1, layout.panelLeft - 1, mh);
}

QRect ThreeMonthDayBox(const ThreeMonthLayout& layout, int panel, int row, int column)
{
    const int cw = layout.calendarCharWidth;
    return QRect(layout.DayX(column) - 1, layout.TextTop(kLinesPerPanel * panel + row + 2), 5 * cw / 2 + 1,
                 layout.calendarTextHeight);
}

}  // namespace dz

namespace dz {

ThreeMonthLayout ThreeMonthLayoutOf(const Program& program)
{
    return ThreeMonthLayoutOf(program.screen, program.kit, program.settings);
}

}  // namespace dz
