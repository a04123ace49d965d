/*
 * Steps and checks dates for the jump dialog. StepJumpDate picks a step by kind: years and months
 * go through InMonth, which clamps the day to the new month's length, and weeks take a one-day
 * step seven times. StepJumpText parses the edit's text, steps it and formats it back, and
 * JumpToText parses it and moves the grid cursor.
 */
#include "find/jump_date.h"

#include "calendar/date_text.h"
#include "seams/ui.h"

#include <algorithm>

namespace dz {

namespace {

constexpr int kWeekDays = 7;

bool HasYear(PackedDate date) { return YearOf(date) != 0; }

// The same day in another month, or that month's last day when it is shorter.
PackedDate InMonth(GridMonth month, int day)
{
    // The length comes from the month's first day. For example, the 31st stepped into a 30-day
    // month becomes the 30th.
    const int length = DaysInMonth(MakePackedDate(month.year, month.month, 1));
    return MakePackedDate(month.year, month.month, std::min(day, length));
}

PackedDate StepYear(PackedDate date, int direction)
{
    const int year = YearOf(date) + direction;
    // A year outside FirstYear to LastYear returns the date unchanged, so a step past either end
    // does nothing.
    if (year < FirstYear || year > LastYear) return date;
    return InMonth({year, MonthOf(date)}, DayOf(date));
}

PackedDate StepWeek(PackedDate date, void (*stepDay)(PackedDate&))
{
    // Going one day at a time lets the day-stepping function carry month and year changes.
    for (int i = 0; i < kWeekDays; ++i) stepDay(date);
    return date;
}

}  // namespace

PackedDate StepJumpDate(PackedDate date, JumpStep step)
{
    const GridMonth month{YearOf(date), MonthOf(date)};
    switch (step) {
    case JumpStep::YearBack: return StepYear(date, -1);
    case JumpStep::YearForward: return StepYear(date, +1);
    case JumpStep::MonthBack: return InMonth(PreviousGridMonth(month), DayOf(date));
    case JumpStep::MonthForward: return InMonth(NextGridMonth(month), DayOf(date));
    case JumpStep::WeekBack: return StepWeek(date, PreviousDay);
    case JumpStep::WeekForward: return StepWeek(date, NextDay);
    }
    return date;
}

std::optional<std::u16string> StepJumpText(std::u16string_view text, JumpStep step)
{
    const std::optional<PackedDate> date = ParseDate(text);
    if (!date) return std::nullopt;
    const bool byWeek = step == JumpStep::WeekBack || step == JumpStep::WeekForward;
    const bool hasMonth = *date >= 32;
    // A year-less date can only be stepped by week and only when it has a month. Years and months
    // need a year to count from.
    if (!HasYear(*date) && !(byWeek && hasMonth)) return std::nullopt;
    return FormatDate(StepJumpDate(*date, step));
}

bool JumpToText(std::u16string_view text, CalendarGrid& grid, ShownRows shownRows, Ui& ui)
{
    const std::optional<PackedDate> date = ParseDate(text);
    // A parsed date without a year is refused just like text that does not parse.
    if (!date || !HasYear(*date)) {
        ui.MessageBox(u"日付が正しくありません。", u"範囲指定", MessageButtons::Ok);
        return false;
    }
    grid.SetGridPackedDate(*date, shownRows);
    return true;
}

}  // namespace dz
