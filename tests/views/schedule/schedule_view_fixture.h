#pragma once

#include "views/month/month_view_fixture.h"
#include "views/row_lines.h"
#include "views/schedule/schedule_view.h"
#include "views/schedule/schedule_view_paint.h"
#include "views/schedule_layout.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace dz {

// An item of the schedule view: one day, shown in every view, untimed
// unless a start is given; a timed item ends where it starts unless an end
// is given.
inline ItemRecord DayViewItem(PackedDate date, std::string_view title, std::uint32_t serial, PackedTime start = -1,
                              PackedTime end = -1)
{
    ItemRecord item = MonthItem(date, title, start >= 0 ? 1 : 0, start >= 0 ? start : 0, serial);
    item.EndTime = static_cast<std::uint16_t>(end >= 0 ? end : item.StartTime);
    item.ShowInWeek = 1;
    item.ShowInDay = 1;
    return item;
}

inline constexpr PackedTime At(int hour, int minute = 0) { return MakePackedTime(hour, minute); }

// The schedule view over the month view's fresh schedule and window, with
// the cursor on Wednesday 28 November 2001 and the 24-hour display.
class ScheduleViewFixture : public MonthViewFixture {
protected:
    static constexpr PackedDate kDay = MakePackedDate(2001, 11, 28);

    ScheduleViewFixture()
    {
        program.settings.TimeFormat = 1;
        program.shell.ViewMode = kScheduleView;
        program.grid.SetGridPackedDate(kDay, ShownRows::Six);
    }

    ScheduleLayout DayLayout() const { return ScheduleLayoutOf(program.screen, program.kit, program.settings); }

    void Draw(ScheduleDraw draw = {})
    {
        Buffer().ClearTextLog();
        DrawScheduleView(program, Buffer(), draw);
    }

    void Key(int key, KeyModifiers modifiers = {})
    {
        Buffer().ClearTextLog();
        day.OnKeyDown(key, modifiers);
    }

    // The texts of each row of the list, top to bottom, those of a row
    // joined by "|" from left to right: time label, mark and item text.
    // Texts belong to the row nearest to their top. A row drawn again
    // starts afresh with its time label.
    std::vector<std::string> RowLines() const
    {
        const ScheduleLayout layout = DayLayout();
        RowTexts rows;
        for (const DrawnText& drawn : program.backBuffer->TextLog()) {
            const int top = drawn.box.top();
            if (drawn.box.left() < layout.LabelLeft() || top <= layout.smallHeight || top >= 174) continue;
            const int row = (top - layout.smallHeight - 2 + layout.midHeight / 2) / layout.midHeight;
            std::map<int, std::string>& texts = rows[row];
            if (drawn.box.left() == layout.LabelLeft()) texts.clear();
            texts[drawn.box.left()] = drawn.text.toStdString();
        }
        return JoinedRows(rows);
    }

    std::vector<std::string> FirstRows(std::size_t count) const
    {
        std::vector<std::string> rows = RowLines();
        rows.resize(std::min(count, rows.size()));
        return rows;
    }

    // The row the selection inverts shows the text colour's complement.
    int InvertedRow() const
    {
        const ScheduleLayout layout = DayLayout();
        for (int row = 0; row < layout.rowCount; ++row) {
            const QRect band = RowBand(layout, row);
            if (program.backBuffer->PixelAt(band.right() - 1, band.bottom()) == kBlack) return row;
        }
        return -1;
    }

    struct DeleteCall {
        Occurrences occurrences;
        ItemRecord item;
    };
    std::vector<DeleteCall> deleteCalls;

    // Item writes that only record what they were asked.
    StoreNewItem RecordStores()
    {
        return [this](bool all, bool flag) {
            storeCalls.push_back({all, flag, program.item});
            return true;
        };
    }
    DeleteCurrentItem RecordDeletes()
    {
        return [this](Occurrences occurrences) {
            deleteCalls.push_back({occurrences, program.item});
            return true;
        };
    }

    ScheduleView day{program, shell, RecordStores(), RecordDeletes()};
};

}  // namespace dz
