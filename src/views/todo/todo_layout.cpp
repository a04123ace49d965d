#include "views/todo/todo_layout.h"

#include "calendar/packed_date.h"
#include "program/screen_metrics.h"
#include "settings/settings.h"
#include "views/draw_kit.h"
#include "views/schedule/schedule_view_state.h"
#include "views/todo/todo_texts.h"

#include <algorithm>
#include <initializer_list>

namespace dz {

namespace {

int WidestTime(const DrawKit& kit, int timeFormat)
{
    int widest = 0;
    for (const PackedTime time : {MakePackedTime(11, 0), MakePackedTime(22, 0), MakePackedTime(31, 0)})
        widest = std::max(widest, kit.TextWidth(KitFont::Big, ToDoTimeText(time, timeFormat)));
    return widest;
}

}  // namespace

ToDoLayout ToDoLayoutOf(const ScreenMetrics& screen, const DrawKit& kit, const Settings& settings)
{
    ToDoLayout layout;
    layout.width = screen.ClientWidth - 2;
    layout.smallHeight = std::max(kit.SmallHeight(), 1);
    layout.bigHeight = std::max(kit.BigHeight(), 1);
    layout.rows = std::clamp((screen.ViewHeight - layout.smallHeight - 6) / layout.bigHeight, 1, kMaxListRows);
    const int gap = std::max(kit.TextWidth(KitFont::Big, QStringLiteral(" ")), 1);
    layout.dateLeft = gap;
    layout.dateRight =
        layout.dateLeft + kit.TextWidth(KitFont::Big, DueDateText(MakePackedDate(2077, 12, 28), settings.DateFormat));
    layout.timeLeft = layout.dateRight + gap;
    layout.timeRight = layout.timeLeft + WidestTime(kit, settings.TimeFormat);
    // The calendar spans fewer than 100 000 days, either way.
    layout.daysLeft = layout.timeRight + gap;
    layout.daysRight = layout.daysLeft + kit.TextWidth(KitFont::Big, QStringLiteral("-99999"));
    layout.titleLeft = layout.daysRight + gap + 1;
    return layout;
}

QRect ToDoRowBand(const ToDoLayout& layout, int row)
{
    return QRect(layout.TitleLeft(), layout.RowTop(row), layout.width - layout.TitleLeft(), layout.bigHeight);
}

}  // namespace dz
