#include "views/todo/todo_layout.h"

#include "calendar/day_count.h"
#include "day_list/todo_list.h"
#include "program/screen_metrics.h"
#include "settings/settings.h"
#include "views/draw_kit.h"
#include "views/list_view_state.h"
#include "views/program.h"
#include "views/todo/todo_texts.h"

#include <algorithm>

namespace dz {

ToDoLayout ToDoLayoutOf(const ScreenMetrics& screen, const DrawKit& kit, const Settings& settings, const ToDoList& list,
                        PackedDate today)
{
    ToDoLayout layout;
    layout.width = screen.ClientWidth - 2;
    layout.smallHeight = std::max(kit.SmallHeight(), 1);
    layout.bigHeight = std::max(kit.BigHeight(), 1);
    // The view height less the small-font header and 6 pixels, over big-font rows; e.g. (240 - 14
    // - 6) / 20 gives 11 rows.
    layout.rows = std::clamp((screen.ViewHeight - layout.smallHeight - 6) / layout.bigHeight, 1, kMaxListRows);
    int dates = 0;
    int times = 0;
    int days = 0;
    // The end is bounded by the scroll window, the list's count and its capacity; the start is
    // floored at 0 so entries are never read before the first.
    const int end = std::min({list.ToDoScroll + layout.rows, list.ToDoCount, kToDoCapacity});
    for (int index = std::max(list.ToDoScroll, 0); index < end; ++index) {
        const ToDoEntry& entry = list.entries[static_cast<std::size_t>(index)];
        dates = std::max(dates, kit.TextWidth(KitFont::Big, DueDateText(entry.due, settings.DateFormat)));
        // Untimed entries add nothing; with no timed row shown the time column is zero wide and
        // only its gap remains.
        if (entry.item.timed)
            times = std::max(times, kit.TextWidth(KitFont::Big, ToDoTimeText(entry.item.time, settings.TimeFormat)));
        days = std::max(days, kit.TextWidth(KitFont::Big, QString::number(DaysBetween(today, entry.due))));
    }
    // Columns sit one big-font blank apart, at least one pixel.
    const int gap = std::max(kit.TextWidth(KitFont::Big, QStringLiteral(" ")), 1);
    layout.dateLeft = gap;
    layout.dateRight = layout.dateLeft + dates;
    layout.timeLeft = layout.dateRight + gap;
    layout.timeRight = layout.timeLeft + times;
    layout.daysLeft = layout.timeRight + gap;
    layout.daysRight = layout.daysLeft + days;
    // Capped at width - 1 so the title band keeps at least one pixel.
    layout.titleLeft = std::min(layout.daysRight + gap + 1, layout.width - 1);
    return layout;
}

ToDoLayout ToDoLayoutOf(const Program& program)
{
    return ToDoLayoutOf(program.screen, program.kit, program.settings, program.toDoView.list,
                        TodayDate(program.seams.clock));
}

QRect ToDoRowBand(const ToDoLayout& layout, int row)
{
    return QRect(layout.TitleLeft(), layout.RowTop(row), layout.width - layout.TitleLeft(), layout.bigHeight);
}

}  // namespace dz
