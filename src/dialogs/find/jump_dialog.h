#pragma once

#include "calendar/calendar_grid.h"
#include "dialogs/common/control_table.h"

namespace dz {

class Clock;
class Ui;

// Dialog 115, "ｼﾞｬﾝﾌﾟ": a date typed or stepped by years, months and weeks;
// OK moves the grid cursor there, 今日 to today.
class JumpDialog final : public TableDialog {
public:
    static constexpr int kDate = 1010;
    static constexpr int kYearBack = 1079;
    static constexpr int kMonthBack = 1078;
    static constexpr int kWeekBack = 1084;
    static constexpr int kWeekForward = 1082;
    static constexpr int kMonthForward = 1080;
    static constexpr int kYearForward = 1081;
    static constexpr int kToday = 1083;
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;

    // The grid's cursor moves, in a view that shows `shownRows` of a month.
    JumpDialog(QWidget* owner, CalendarGrid& grid, ShownRows shownRows, const Clock& clock, Ui& ui);

protected:
    void OnCommand(int id) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CalendarGrid& grid_;
    ShownRows shownRows_;
    const Clock& clock_;
    Ui& ui_;
};

// True when the cursor moved.
bool AskJump(QWidget* owner, CalendarGrid& grid, ShownRows shownRows, const Clock& clock, Ui& ui);

}  // namespace dz
