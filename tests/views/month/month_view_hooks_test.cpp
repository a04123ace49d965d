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
    ItemRecord key;
    key.Serial = 9;

    view.SelectionKey(key);

    EXPECT_EQ(key.KeyDate, November(14));
    EXPECT_EQ(key.StartTime, MakePackedTime(10, 0));
    EXPECT_EQ(key.HasTime, 1);
    EXPECT_EQ(key.Serial, 0u);
}

}  // namespace
}  // namespace dz
