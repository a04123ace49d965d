#include "views/month/month_view_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace dz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The first and last months of the calendar fill their grids with labels
// that name no day: January 1951 opens with a cell numbered 31, December
// 2077 ends with cells numbered 1 to 8, all under their own month.
class MonthViewCalendarEndsTest : public MonthViewFixture {
protected:
    // The texts drawn inside a cell, its day number left out.
    std::vector<std::string> LinesIn(int row, int column)
    {
        const QRect box = Cell(row, column);
        const int dayNumberLeft = DayNumberBoxOf(Layout(), row, column).left;
        std::vector<std::string> lines;
        for (const DrawnText& drawn : Buffer().TextLog()) {
            if (box.contains(drawn.box.topLeft()) && drawn.box.left() != dayNumberLeft)
                lines.push_back(drawn.text.toStdString());
        }
        return lines;
    }

    QPoint Middle(int row, int column) const
    {
        const QPoint middle = Cell(row, column).center();
        return {middle.x(), middle.y() + kCommandBar};
    }
};

TEST_F(MonthViewCalendarEndsTest, LabelsPastTheEndsShowNoItems)
{
    StoreItems({MonthItem(MakePackedDate(1951, 1, 31), "January 31", 0, 0, 1),
                MonthItem(MakePackedDate(2077, 12, 1), "December 1", 0, 0, 2),
                MonthItem(MakePackedDate(2077, 12, 2), "December 2", 0, 0, 3)});

    PutCursorOn(1951, 1, 10);
    view.Paint();
    EXPECT_THAT(LinesIn(0, 0), IsEmpty());                   // labelled 31, before day 1
    EXPECT_THAT(LinesIn(4, 3), ElementsAre("xJanuary 31"));  // the real 31 January

    PutCursorOn(2077, 12, 10);
    view.Paint();
    EXPECT_THAT(LinesIn(0, 3), ElementsAre("xDecember 1"));
    EXPECT_THAT(LinesIn(0, 4), ElementsAre("xDecember 2"));
    EXPECT_THAT(LinesIn(4, 6), IsEmpty());  // labelled 1, after day 31
}

TEST_F(MonthViewCalendarEndsTest, LabelsPastTheEndsCannotBeSelected)
{
    PutCursorOn(2077, 12, 31);
    view.Paint();
    const QPoint trailing = Middle(4, 6);
    view.OnTap(trailing.x(), trailing.y());
    view.OnDoubleTap(trailing.x(), trailing.y());
    view.OnKeyDown(vk::Right, {});
    EXPECT_EQ(program.grid.CursorDate(), MakePackedDate(2077, 12, 31));

    PutCursorOn(1951, 1, 1);
    const QPoint leading = Middle(0, 0);
    view.OnTap(leading.x(), leading.y());
    view.OnDoubleTap(leading.x(), leading.y());
    view.OnKeyDown(vk::Left, {});
    EXPECT_EQ(program.grid.CursorDate(), MakePackedDate(1951, 1, 1));

    EXPECT_THAT(shell.commands, IsEmpty());
    EXPECT_THAT(shell.entries, IsEmpty());
}

}  // namespace
}  // namespace dz
