/*
 * Tests the date-jump dialog. StepJumpText parses the dialog's text and returns it moved by a
 * year, a month or a week, or nullopt when the text can't be stepped that way. JumpToText accepts
 * only a full year/month/day date within the calendar's range. When it accepts one, it moves the
 * CalendarGrid's cursor and anchor month there. When it refuses, it shows one error box and leaves
 * the cursor where it was.
 */
#include "find/jump_date.h"

#include "fakes/fake_ui.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace dz {
namespace {

// A text, the button pressed and the text the dialog should show afterwards.
struct StepCase {
    const char16_t* text;
    JumpStep step;
    const char16_t* shown;  // null: the button does nothing
};

TEST(JumpDateTest, SteppingButtonsMoveByYearMonthAndWeekWithinTheCalendar)
{
    using enum JumpStep;
    // Month and year steps land on the last day of the target month when the day doesn't exist
    // there, so 2001/3/31 back a month gives 2001/2/28 and 2000/2/29 a year either way gives 2/28.
    // A month or year step that would leave the years 1951 to 2077 returns the text unchanged,
    // while a week step stops at 1951/1/1 or 2077/12/31. Month/day text without a year steps only
    // by weeks and wraps over the year end (12/28 plus 7 days is 1/4). Year and month steps on it,
    // a day alone, an impossible date or non-date text give nullopt.
    const StepCase cases[] = {
        {u"2001/3/31", MonthBack, u"2001/2/28"},
        {u"2000/3/31", MonthBack, u"2000/2/29"},
        {u"2000/2/29", YearBack, u"1999/2/28"},
        {u"2000/2/29", YearForward, u"2001/2/28"},
        {u"2001/1/31", MonthForward, u"2001/2/28"},
        {u"2001/12/15", MonthForward, u"2002/1/15"},
        {u"2002/1/15", MonthBack, u"2001/12/15"},
        {u"1951/1/15", MonthBack, u"1951/1/15"},
        {u"1951/1/15", YearBack, u"1951/1/15"},
        {u"1951/12/15", YearBack, u"1951/12/15"},
        {u"1951/2/15", MonthBack, u"1951/1/15"},
        {u"2077/12/31", MonthForward, u"2077/12/31"},
        {u"2077/12/31", YearForward, u"2077/12/31"},
        {u"2077/1/31", YearForward, u"2077/1/31"},
        {u"2077/11/30", MonthForward, u"2077/12/30"},
        {u"2001/12/28", WeekForward, u"2002/1/4"},
        {u"2002/1/4", WeekBack, u"2001/12/28"},
        {u"2000/2/25", WeekForward, u"2000/3/3"},
        {u"1951/1/3", WeekBack, u"1951/1/1"},
        {u"2077/12/29", WeekForward, u"2077/12/31"},
        {u"12/28", WeekForward, u"1/4"},
        {u"1/2", WeekBack, u"12/26"},
        {u"3/14", YearBack, nullptr},
        {u"3/14", MonthForward, nullptr},
        {u"14", WeekForward, nullptr},
        {u"2001/2/30", WeekForward, nullptr},
        {u"tomorrow", YearForward, nullptr},
        {u"", MonthBack, nullptr},
    };
    for (const StepCase& c : cases) {
        // The step is printed as its enum number beside the text, so a failing row can be found in
        // the table.
        SCOPED_TRACE(testing::PrintToString(std::u16string(c.text)) + " " + std::to_string(static_cast<int>(c.step)));
        const std::optional<std::u16string> shown = StepJumpText(c.text, c.step);
        if (c.shown == nullptr) {
            EXPECT_EQ(shown, std::nullopt);
        } else {
            EXPECT_EQ(shown, std::u16string(c.shown));
        }
    }
}

TEST(JumpDateTest, OkMovesTheCursorToAFullDate)
{
    CalendarGrid grid;
    // The grid starts at 2001/11/28, so the checks below show that the jump moved both the cursor
    // and the anchor month.
    grid.SetGridPackedDate(MakePackedDate(2001, 11, 28), ShownRows::Five);
    FakeUi ui;
    EXPECT_TRUE(JumpToText(u"2003/7/19", grid, ShownRows::Five, ui));
    EXPECT_EQ(grid.CursorDate(), MakePackedDate(2003, 7, 19));
    EXPECT_EQ(grid.GridAnchor(), (GridMonth{2003, 7}));
    EXPECT_TRUE(ui.boxes.empty());
}

TEST(JumpDateTest, OkRefusesAnythingButAFullDateAndKeepsTheCursor)
{
    // Month/day and day-only text, a 29 February in a non-leap year, the years just outside 1951
    // to 2077, empty text and letters are all refused.
    for (const char16_t* text : {u"3/14", u"14", u"2001/2/29", u"1950/1/1", u"2078/1/1", u"", u"abc"}) {
        SCOPED_TRACE(testing::PrintToString(std::u16string(text)));
        CalendarGrid grid;
        grid.SetGridPackedDate(MakePackedDate(2001, 11, 28), ShownRows::Five);
        FakeUi ui;
        EXPECT_FALSE(JumpToText(text, grid, ShownRows::Five, ui));
        EXPECT_EQ(grid.CursorDate(), MakePackedDate(2001, 11, 28));
        // ASSERT guards the index into boxes below.
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, u"日付が正しくありません。");
        EXPECT_EQ(ui.boxes[0].caption, u"範囲指定");
        EXPECT_EQ(ui.boxes[0].buttons, MessageButtons::Ok);
    }
}

}  // namespace
}  // namespace dz
