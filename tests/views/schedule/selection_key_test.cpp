#include "store/record_key.h"
#include "views/schedule/schedule_view_fixture.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

class SelectionKeyTest : public ScheduleViewFixture {};

// Copy, cut, delete and the input screen act on what each view selects:
// the schedule view's selected row, the month view's day at the start of
// the working day.
TEST_F(SelectionKeyTest, TakesTheSelectedRowOrTheMonthViewsDay)
{
    program.listView.RowTable[2] = {42, 1, At(10, 30)};
    program.listView.SelectedRow = 2;
    program.settings.DefStartTime = 7;
    struct Case {
        const View* view;
        RecordKey key;  // date, timed, start, serial
    };
    const std::vector<Case> cases = {
        {&day, {kDay, 1, At(10, 30), 42}},
        {&view, {kDay, 1, At(7), 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.view->SelectionKey(), c.key);
}

TEST_F(SelectionKeyTest, AnEmptyRowSelectsNoStoredItem)
{
    program.listView.RowTable[0] = {0, 0, 0};
    program.listView.SelectedRow = 0;
    EXPECT_EQ(day.SelectionKey(), (RecordKey{kDay, 0, 0, 0}));
}

}  // namespace
}  // namespace dz
