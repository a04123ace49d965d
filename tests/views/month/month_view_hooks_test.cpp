/*
 * Checks the month view's hooks. Showing the view again folds a sixth-row cursor into a five-row
 * grid by anchoring the next month, a new day asks for one redraw, and the selection key is the
 * cursor's day at the default start time.
 */
#include "views/month/month_view_fixture.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

using MonthViewHooksTest = MonthViewFixture;

TEST_F(MonthViewHooksTest, ShownAgainItMovesADayOfTheSixthRowIntoTheFiveItShows)
{
    program.grid.SetGridDate(2001, 12, 30, ShownRows::Six);
    ASSERT_EQ(program.grid.cursor.row, 5);

    view.OnShow();

    EXPECT_EQ(program.grid.GridAnchor(), (GridMonth{2002, 1}));
    EXPECT_EQ(program.grid.cursor, (GridCursor{0, 0}));
    EXPECT_EQ(program.grid.CursorDate(), MakePackedDate(2001, 12, 30));
}

TEST_F(MonthViewHooksTest, ANewDayRedrawsTheView)
{
    view.OnDayChanged();

    EXPECT_EQ(shell.redraws, 1);
}

TEST_F(MonthViewHooksTest, TheSelectionIsTheSelectedDayAtTheDefaultStartTime)
{
    PutCursorOn(2001, 11, 14);
    program.settings.DefStartTime = 10;
    EXPECT_EQ(view.SelectionKey(), (RecordKey{November(14), 1, MakePackedTime(10, 0), 0}));
}

}  // namespace
}  // namespace dz
