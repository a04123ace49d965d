#include "views/schedule/schedule_view_fixture.h"
#include "store/record_key.h"
#include "views/selection_key.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

class SelectionKeyTest : public ScheduleViewFixture {};

TEST_F(SelectionKeyTest, TakesTheSelectedRowOrTheMonthViewsDay)
{
    program.listView.RowTable[2] = {42, 1, At(10, 30)};
    program.listView.SelectedRow = 2;
    program.settings.DefStartTime = 7;
    struct Case {
        int viewMode;
        std::uint32_t serialBefore;
        RecordKey key;  // date, timed, start, serial
    };
    const std::vector<Case> cases = {
        {kScheduleView, 9, {kDay, 1, At(10, 30), 42}},
        {kThreeMonthView, 9, {kDay, 1, At(10, 30), 42}},
        {kMonthView, 9, {kDay, 1, At(7), 0}},
        {kWeekView, 9, {kDay, 0, 0, 0}},
        {kInputScreen, 9, {kDay, 0, 0, 9}},
    };
    for (const Case& c : cases) {
        program.item = ItemRecord{};
        program.item.Serial = c.serialBefore;
        program.shell.ViewMode = c.viewMode;
        SelectionKey(program);
        EXPECT_EQ(KeyOf(program.item), c.key) << "view " << c.viewMode;
    }
}

}  // namespace
}  // namespace dz
