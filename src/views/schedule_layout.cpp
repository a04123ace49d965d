#include "views/schedule_layout.h"

#include "calendar/month_grid.h"
#include "program/screen_metrics.h"
#include "settings/settings.h"
#include "views/draw_kit.h"
#include "views/list_view_state.h"
#include "views/program.h"

#include <algorithm>

namespace dz {

namespace {

// On the pocket screen the list and its header fit in the top 174 pixels and
// the calendars take the rest; a taller view gives the list what the
// calendars do not need.
constexpr int kPocketListBand = 174;
// What the band keeps below the list's last row on the pocket screen.
constexpr int kBelowLastRow = 8;

// The height the two small calendars take below the list band: the gap and
// the title above their weekday line, that line, six week rows, and a few
// pixels below them, as on the pocket screen.
int CalendarRoom(int smallHeight, int midHeight) { return 8 * smallHeight + midHeight + 6; }

}  // namespace

int ScheduleLayout::HalfHourHeight() const
{
    const int rule = ((rowCount * bigHeight - 30) / AtLeastOnePixel(finalHour - startHour + 1)) / 2;
    // The rows are counted in the big font but drawn in the mid one: with
    // many rows the graph would reach out of the list's frame.
    const int listBottom = smallHeight + rowCount * midHeight + 6;
    const int room = (listBottom - (midHeight * 3 / 2 - 4) - 1) / AtLeastOnePixel(2 * (finalHour - startHour));
    return std::min(rule, room);
}

int ScheduleLayout::GraphHeight() const { return (finalHour - startHour) * HalfHourHeight() * 2 + 1; }

ScheduleLayout ScheduleLayoutOf(const ScreenMetrics& screen, const DrawKit& kit, const Settings& settings)
{
    ScheduleLayout layout;
    layout.clientWidth = screen.ClientWidth;
    layout.viewHeight = screen.ViewHeight;
    layout.smallHeight = AtLeastOnePixel(kit.SmallHeight());
    layout.smallCharWidth = AtLeastOnePixel(kit.SmallCharWidth());
    layout.midHeight = AtLeastOnePixel(kit.MidHeight());
    layout.bigHeight = AtLeastOnePixel(kit.BigHeight());
    layout.bigCharWidth = AtLeastOnePixel(kit.BigCharWidth());
    layout.width = screen.ClientWidth - layout.smallCharWidth;
    layout.halfHours = settings.DisplayStep != 0;
    layout.listMode = settings.DisplayMode != 0;
    layout.twelveHour = settings.TimeFormat == 0;
    layout.finalHour = std::clamp(settings.DefFinalTime, 0, 30);
    layout.startHour = std::clamp(settings.DefStartTime, 0, layout.finalHour);
    const int stepsPerHour = layout.halfHours ? 2 : 1;
    // A list that has fewer rows to show than the room holds leaves the
    // rest to the calendars below it, which then follow it closely.
    const int dayRows = std::min(stepsPerHour * layout.finalHour + 1, kMaxListRows);
    const int wanted = layout.smallHeight + dayRows * layout.midHeight + kBelowLastRow;
    layout.listBand = std::max(
        kPocketListBand, std::min(screen.ViewHeight - CalendarRoom(layout.smallHeight, layout.midHeight), wanted));
    layout.rowCount =
        std::clamp(std::min((layout.listBand - layout.smallHeight) / layout.midHeight, dayRows), 1, kMaxListRows);
    layout.listLeft = layout.width / 7 + 8 * layout.bigCharWidth;
    layout.calendars = SmallCalendarLayoutOf(kit, layout.width, screen.ViewHeight, layout.listBand);
    return layout;
}

QRect RowBand(const ScheduleLayout& layout, int row)
{
    return CornerBox(layout.listLeft, (row + 1) * layout.midHeight + 2, layout.width + 2,
                     (row + 2) * layout.midHeight + 2);
}

QRect CalendarDayBox(const ScheduleLayout& layout, int panel, int column, int row)
{
    return layout.calendars.DayBox(panel, column, row);
}

QRect CalendarCursorBox(const ScheduleLayout& layout, int column, int row)
{
    const QRect day = CalendarDayBox(layout, 0, column, row);
    return QRect(day.left() - 1, day.top(), day.width() - 1, day.height());
}

int CalendarColumnAt(const ScheduleLayout& layout, int panel, int x) { return layout.calendars.ColumnAt(panel, x); }

int CalendarRowAt(const ScheduleLayout& layout, int y) { return layout.calendars.RowAt(y); }

}  // namespace dz

namespace dz {

ScheduleLayout ScheduleLayoutOf(const Program& program)
{
    return ScheduleLayoutOf(program.screen, program.kit, program.settings);
}

}  // namespace dz
