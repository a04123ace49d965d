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
    // Without shift, the task due in 16 days is left out and the one due in 15 is listed. An
    // untimed row has no time column, and At(25, 0) prints as " 1:00m". The first row starts
    // selected.
    EXPECT_THAT(Rows(),
                ElementsAre("11月 26 2001|-2|late", "11月 28 2001| 1:30p|0|today", "12月 13 2001| 1:00m|15|soon"));
    EXPECT_EQ(InvertedRow(), 0);
}

// Each column shows its whole text in its own room, at any window width;
// the title takes what is left and is cut with "…" when it must be.
TEST_F(ToDoViewPaintTest, EveryColumnKeepsItsWholeTextAndTheTitleTheRest)
{
    const std::string title = "Quarterly report for the whole department";
    ItemRecord longAgo = Task(title, 2, 0, At(20, 0));
    // The second task moves to 5 January 1951, 18590 days before today, which gives the days-left
    // column its longest text.
    longAgo.KeyDate = longAgo.ItemDate = MakePackedDate(1951, 1, 5);
    StoreItems({Task(title, 1, 3, At(13, 0)), longAgo});
    const struct {
        int width;
        int timeFormat;
        std::string first;
        std::string second;
        bool titleCut;
    } cases[] = {
        {kWidth, 0, "1月 5 1951| 8:00p|-18590|", "12月 1 2001| 1:00p|3|", true},
        {kWidth, 1, "1月 5 1951|20:00|-18590|", "12月 1 2001|13:00|3|", true},
        {1024, 0, "1月 5 1951| 8:00p|-18590|", "12月 1 2001| 1:00p|3|", false},
        {1920, 1, "1月 5 1951|20:00|-18590|", "12月 1 2001|13:00|3|", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " " << c.timeFormat);
        program.settings.TimeFormat = c.timeFormat;
        SetViewSize(c.width, kHeight);
        shift = true;
        Paint();
        const ToDoLayout layout = ListLayout();
        // TextWidth measures in the Big font selected here.
        program.kit.SelectFont(Buffer(), KitFont::Big);
        std::vector<DrawnText> cells;
        for (const DrawnText& drawn : Buffer().TextLog())
            if (drawn.box.top() >= layout.RowTop(0)) cells.push_back(drawn);
        // Two rows of four cells: date, time, days left and title.
        ASSERT_EQ(cells.size(), 8u);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            SCOPED_TRACE(cells[i].text.toStdString());
            EXPECT_LE(Buffer().TextWidth(cells[i].text), cells[i].box.width());
            EXPECT_LE(cells[i].box.right(), layout.width - 1);
            for (std::size_t j = i + 1; j < cells.size(); ++j) EXPECT_FALSE(cells[i].box.intersects(cells[j].box));
        }
        const std::vector<std::string> rows = Rows();
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_THAT(rows[0], testing::StartsWith(c.first));
        EXPECT_THAT(rows[1], testing::StartsWith(c.second));
        // Only at the pocket width is the second row's title cut to end with "…".
        if (c.titleCut) {
            EXPECT_THAT(rows[1], testing::EndsWith("…"));
        } else {
            EXPECT_THAT(rows[1], testing::EndsWith(title));
        }
    }
}

TEST_F(ToDoViewPaintTest, ShiftListsEveryToDoItem)
{
    // Without shift, the task due in 16 days drops out, leaving one row.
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
    // DateFormat 0 gives slashed dates in the rows and a spaced, slashed header with the weekday.
    // TimeFormat 1 gives 24-hour times.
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
    // Up to 12:00 the suffix is a. From 13:00 to 24:00, 12 is subtracted and the suffix is p. From
    // 25:00, 24 is subtracted and the suffix is m, so 31:59 is " 7:59m". Hours under ten are
    // padded with a space.
    for (const auto& c : cases) EXPECT_EQ(ToDoTimeText(c.time, 0).toStdString(), c.text) << c.time;
}

TEST_F(ToDoViewPaintTest, AnEmptyListShowsOnlyFrameAndHeader)
{
    Paint();
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(InvertedRow(), -1);
    // Return and a double tap on the first row send no command when nothing is listed.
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
    // Pixel (2, 2) lies in the header. Its colour changes once secret mode is on, and the list
    // then shows only the secret item.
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
    // The row is set after the first draw, and redrawing with these flags keeps both SelectedRow
    // and the inverted row at 3.
    Draw(ScheduleDraw{true, false, false});
    EXPECT_EQ(program.listView.SelectedRow, 3);
    EXPECT_EQ(ScheduleViewFixture::InvertedRow(), 3);
}

}  // namespace
}  // namespace dz
