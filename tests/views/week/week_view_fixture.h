#pragma once

#include "views/schedule/schedule_view_fixture.h"
#include "views/week/week_layout.h"
#include "views/week/week_view.h"
#include "views/week/week_view_paint.h"

#include <map>
#include <string>
#include <vector>

namespace dz {

// The week view over the schedule view's fresh schedule and window, whose
// recorded item writes it shares, with the cursor on Wednesday 28 November
// 2001 (the week of 25 November to 1 December) and the 24-hour display.
class WeekViewFixture : public ScheduleViewFixture {
protected:
    static constexpr PackedDate kWednesday = MakePackedDate(2001, 11, 28);
    static constexpr PackedDate kSunday = MakePackedDate(2001, 11, 25);

    WeekViewFixture()
    {
        program.shell.ViewMode = kWeekView;
        program.grid.SetGridPackedDate(kWednesday, ShownRows::Five);
    }

    WeekLayout Layout() const { return CurrentWeekLayout(program); }
    const WeekViewState& State() const { return week.State(); }

    void Draw()
    {
        Buffer().ClearTextLog();
        week.Paint();
    }

    // Draws the week with its ladders opening at the hour, early enough
    // that none of them is pulled back, the row of that hour selected.
    void OpenAt(int hour)
    {
        program.listView.FirstStep = 2 * hour;
        program.listView.RememberedStep = 2 * hour;
        Draw();
    }

    void Key(int key, KeyModifiers modifiers = {})
    {
        Buffer().ClearTextLog();
        week.OnKeyDown(key, modifiers);
    }

    // Where a tap on week row `row` of screen column `column` lands, in
    // window coordinates.
    QPoint TapPoint(int column, int row) const
    {
        const QRect cell = Layout().Cell(column, row);
        return {cell.center().x(), cell.center().y() + program.screen.CommandBarHeight};
    }

    // The texts drawn below the header row whose box starts in screen
    // column `column`, by week row; a row drawn again keeps its last text.
    std::map<int, std::string> ColumnTexts(int column) const
    {
        const WeekLayout layout = Layout();
        std::map<int, std::string> rows;
        for (const DrawnText& drawn : program.backBuffer->TextLog()) {
            const int left = drawn.box.left();
            if (drawn.box.top() <= layout.rowHeight || left < column * layout.columnWidth ||
                left >= (column + 1) * layout.columnWidth)
                continue;
            const int row = (drawn.box.top() - 1) / layout.rowHeight - 1;
            std::string& text = rows[row];
            text = text.empty() || left == column * layout.columnWidth + 1 ? drawn.text.toStdString()
                                                                           : text + "|" + drawn.text.toStdString();
        }
        return rows;
    }

    // The texts of a day's column, top to bottom.
    std::map<int, std::string> DayTexts(int day) const { return ColumnTexts(Layout().ScreenColumn(day)); }

    // The time column's labels (with their marks), top to bottom.
    std::vector<std::string> TimeLabels() const
    {
        const WeekLayout layout = Layout();
        const int column = layout.floating ? layout.cursorDay : 0;
        std::vector<std::string> labels;
        for (const auto& [row, text] : ColumnTexts(column)) labels.push_back(text);
        return labels;
    }

    // The texts of the header row, left to right.
    std::vector<std::string> Headers() const
    {
        std::map<int, std::string> byLeft;
        for (const DrawnText& drawn : program.backBuffer->TextLog()) {
            if (drawn.box.top() == 0) byLeft[drawn.box.left()] = drawn.text.toStdString();
        }
        std::vector<std::string> headers;
        for (const auto& [left, text] : byLeft) headers.push_back(text);
        return headers;
    }

    // An empty cell shown inverted turns from the background to black.
    bool CellInverted(int column, int row) const
    {
        const QRect cell = Layout().Cell(column, row);
        return program.backBuffer->PixelAt(cell.right(), cell.bottom()) == kBlack;
    }

    WeekView week{program, shell, RecordStores(), RecordDeletes()};
};

}  // namespace dz
