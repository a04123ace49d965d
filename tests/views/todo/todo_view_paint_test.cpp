#include "views/todo/todo_view_paint.h"
#include "views/todo/todo_layout.h"
#include "views/todo/todo_texts.h"
#include "views/todo/todo_view_fixture.h"

#include <gmock/gmock.h>

namespace dz {
namespace {

using testing::ElementsAre;

class ToDoViewPaintTest : public ToDoViewFixture {};

TEST_F(ToDoViewPaintTest, RowsShowDueDateTimeDaysLeftAndText)
{
    program.settings.TimeFormat = 0;
    StoreItems(
        {Task("late", 1, -2), Task("today", 2, 0, At(13, 30)), Task("soon", 3, 15, At(25, 0)), Task("too far", 4, 16)});
    Paint();
    EXPECT_THAT(Rows(),
                ElementsAre("11月 26 2001|-2|late", "11月 28 2001| 1:30p|0|today", "12月 13 2001| 1:00m|15|soon"));
    EXPECT_EQ(InvertedRow(), 0);
}

// Whatever the font, the titles keep a third of the row to show in.
TEST_F(ToDoViewPaintTest, TheTitleColumnStaysInsideTheRow)
{
    StoreItems({Task("Quarterly report", 1, 3)});
    Paint();
    const ToDoLayout layout = ToDoLayoutOf(program.screen, program.kit);
    EXPECT_LE(layout.TitleLeft(), layout.width - layout.width / 3 + 1);
    bool titleShown = false;
    for (const DrawnText& drawn : program.backBuffer->TextLog())
        if (drawn.text == "Quarterly report") titleShown = drawn.box.left() + 20 < layout.width;
    EXPECT_TRUE(titleShown);
}

TEST_F(ToDoViewPaintTest, ShiftListsEveryToDoItem)
{
    StoreItems({Task("soon", 1, 15), Task("too far", 2, 16)});
    shift = true;
    Paint();
    EXPECT_EQ(Rows().size(), 2u);
    shift = false;
    Paint();
    EXPECT_EQ(Rows().size(), 1u);
}

TEST_F(ToDoViewPaintTest, DateAndTimeStylesFollowTheSettings)
{
    program.settings.DateFormat = 0;
    program.settings.TimeFormat = 1;
    StoreItems({Task("today", 1, 0, At(13, 30))});
    Paint();
    EXPECT_THAT(Rows(), ElementsAre("2001/11/28|13:30|0|today"));
    EXPECT_TRUE(LogHas(QStringLiteral("2001 / 11 / 28 (水)")));
}

TEST_F(ToDoViewPaintTest, TimeTextsOfTheTwelveHourDisplay)
{
    const struct {
        PackedTime time;
        const char* text;
    } cases[] = {{At(9, 5), " 9:05a"},  {At(12, 0), "12:00a"}, {At(13, 30), " 1:30p"},
                 {At(24, 0), "12:00p"}, {At(25, 0), " 1:00m"}, {At(31, 59), " 7:59m"}};
    for (const auto& c : cases) EXPECT_EQ(ToDoTimeText(c.time, 0).toStdString(), c.text) << c.time;
}

TEST_F(ToDoViewPaintTest, AnEmptyListShowsOnlyFrameAndHeader)
{
    Paint();
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(InvertedRow(), -1);
    todo.OnCharacter(ch::Return);
    todo.OnDoubleTap(100, kCommandBar + ListLayout().RowTop(0) + 2);
    EXPECT_TRUE(shell.commands.empty());
}

TEST_F(ToDoViewPaintTest, SecretModeShowsOnlySecretItemsUnderAnInvertedHeader)
{
    ItemRecord hidden = Task("hidden", 1, 1);
    hidden.Secret = 1;
    StoreItems({hidden, Task("open", 2, 2)});
    Paint();
    EXPECT_THAT(Rows(), ElementsAre("11月 30 2001|2|open"));
    const ColorRef header = Buffer().PixelAt(2, 2);
    program.shell.SecretMode = 1;
    Paint();
    EXPECT_THAT(Rows(), ElementsAre("11月 29 2001|1|hidden"));
    EXPECT_NE(Buffer().PixelAt(2, 2), header);
}

TEST_F(ToDoViewPaintTest, TheScheduleViewsBoxMarksOverdueAndTodaysItems)
{
    program.settings.ToDoDayDisp = 1;
    StoreItems({Task("late", 1, -2), Task("now", 2, 0), Task("later", 3, 3)});
    program.shell.ViewMode = kScheduleView;
    Draw();
    EXPECT_TRUE(LogHas(QStringLiteral("! late")));
    EXPECT_TRUE(LogHas(QStringLiteral("* now")));
    EXPECT_TRUE(LogHas(QStringLiteral("  later")));

    program.settings.ToDoDayDisp = 0;
    Draw();
    EXPECT_FALSE(LogHas(QStringLiteral("! late")));
}

TEST_F(ToDoViewPaintTest, TheScheduleViewsBoxLeavesItsSelectionAlone)
{
    program.settings.ToDoDayDisp = 1;
    StoreItems({Task("late", 1, -2)});
    program.shell.ViewMode = kScheduleView;
    Draw();
    program.listView.SelectedRow = 3;
    Draw(ScheduleDraw{true, false, false});
    EXPECT_EQ(program.listView.SelectedRow, 3);
    EXPECT_EQ(ScheduleViewFixture::InvertedRow(), 3);
}

}  // namespace
}  // namespace dz
