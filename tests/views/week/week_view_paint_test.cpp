/*
 * Tests what the week view draws: titles in each day's column, labels and a/p marks in the time
 * column, header texts, inverted cells and pixels, and the rows kept in the view's state. Each
 * test sets settings and stores items, then draws with Draw or OpenAt. It reads the results back
 * from the buffer's text log through the fixture's DayTexts, TimeLabels and Headers helpers, or
 * from pixels through CellInverted and PixelAt.
 */
#include "views/week/week_view_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace dz {
namespace {

using testing::ElementsAre;
using Rows = std::map<int, std::string>;

// The fixture supplies all it needs.
class WeekViewPaintTest : public WeekViewFixture {};

// Monday and Saturday of the fixture's week of 25 November, alongside its Sunday and Wednesday.
constexpr PackedDate kMonday = MakePackedDate(2001, 11, 26);
constexpr PackedDate kSaturday = MakePackedDate(2001, 12, 1);

TEST_F(WeekViewPaintTest, EachDayShowsItsItemsInItsColumnBesideTheCursorDaysTimes)
{
    StoreItems({DayViewItem(kMonday, "meet", 1, At(3)), DayViewItem(kWednesday, "lunch", 2, At(4)),
                DayViewItem(kSaturday, "trip", 3)});
    // With the ladder opening at 2:00 in row 1, Monday's 3:00 item falls in row 2 and Wednesday's
    // 4:00 item in row 3. Saturday's untimed item takes row 0.
    OpenAt(2);
    EXPECT_EQ(DayTexts(1), (Rows{{2, "meet"}}));
    EXPECT_EQ(DayTexts(3), (Rows{{3, "lunch"}}));
    EXPECT_EQ(DayTexts(6), (Rows{{0, "trip"}}));
    EXPECT_TRUE(DayTexts(0).empty());
    const std::vector<std::string> labels = TimeLabels();
    ASSERT_GE(labels.size(), 3u);
    EXPECT_THAT(std::vector<std::string>(labels.begin(), labels.begin() + 3), ElementsAre(" 2:00", " 3:00", " 4:00"));
    // Every row from 1 to LastRow carries a label, and row 0 carries none.
    EXPECT_EQ(labels.size(), static_cast<std::size_t>(Layout().LastRow()));
    EXPECT_EQ(State().Row(1, 2).serial, 1u);
    EXPECT_EQ(State().Row(6, 0).serial, 3u);
    EXPECT_EQ(State().Row(6, 0).timed, 0);
    EXPECT_EQ(State().WeekSelectedRow, 1);
    // Row 1 of Wednesday's column 4 is the selected cell, drawn inverted.
    EXPECT_TRUE(CellInverted(4, 1));
    EXPECT_FALSE(CellInverted(4, 2));
}

TEST_F(WeekViewPaintTest, EightColumnsOfThirtyPixelsWithTheTimesFloatingLeftOfTheCursorDay)
{
    const WeekLayout layout = Layout();
    // Eight columns of 30 pixels fill the 240-pixel width.
    EXPECT_EQ(layout.columnWidth, 30);
    EXPECT_EQ(layout.columnWidth / 20, 1);
    std::vector<int> columns;
    for (int day = 0; day < 7; ++day) columns.push_back(layout.ScreenColumn(day));
    // Screen column 3 is skipped because the time column takes it, left of Wednesday.
    EXPECT_THAT(columns, ElementsAre(0, 1, 2, 4, 5, 6, 7));
    // The time column starts at 3 × 30 + 1 = 91.
    EXPECT_EQ(layout.TimeColumnX(), 91);
    // A tap on the time column maps to the cursor day; column 5 maps to Thursday.
    EXPECT_EQ(layout.DayOfColumn(3), 3);
    EXPECT_EQ(layout.DayOfColumn(5), 4);

    program.settings.WeekFloat = 0;
    const WeekLayout fixed = Layout();
    EXPECT_EQ(fixed.ScreenColumn(0), 1);
    EXPECT_EQ(fixed.TimeColumnX(), 0);
    // Fixed, the days shift right by one, the time column starts at 0, and column 0 belongs to no
    // day.
    EXPECT_EQ(fixed.DayOfColumn(0), -1);
}

TEST_F(WeekViewPaintTest, HeadersMarkTodayAndNameTheMonth)
{
    // Today is the cursor day, so its header is bracketed by < and >.
    clock.now = {2001, 11, 28, 9, 0, 0};
    struct Case {
        int weekFloat;
        int dateFormat;
        std::vector<std::string> headers;
    };
    // The fixed layout adds a month header in column 0 before its seven day headers. The floating
    // layout has seven headers, and the cursor day's header spans its two columns.
    const std::vector<Case> cases = {
        {0, 1, {"11月 '01", " 日 25 ", " 月 26 ", " 火 27 ", "<水 28>", " 木 29 ", " 金 30 ", " 土 1 "}},
        {0,
         0,
         {"2001/11", " 11/25 日 ", " 11/26 月 ", " 11/27 火 ", "<11/28 水>", " 11/29 木 ", " 11/30 金 ", " 12/1 土 "}},
        // On the pocket screen the cursor day's two columns hold its date
        // with today's marks but without its weekday.
        {1, 1, {" 日 25 ", " 月 26 ", " 火 27 ", "<11月 28,01>", " 木 29 ", " 金 30 ", " 土 1 "}},
        {1, 0, {" 11/25 日 ", " 11/26 月 ", " 11/27 火 ", "<2001/11/28>", " 11/29 木 ", " 11/30 金 ", " 12/1 土 "}},
    };
    for (const Case& c : cases) {
        program.settings.WeekFloat = c.weekFloat;
        program.settings.DateFormat = c.dateFormat;
        Draw();
        EXPECT_EQ(Headers(), c.headers) << c.weekFloat << " " << c.dateFormat;
    }
}

TEST_F(WeekViewPaintTest, TheCursorDaysHeaderShowsItsWholeDateBesideTheOthers)
{
    program.settings.WeekFloat = 1;
    for (const int width : {kWidth, 1024}) {
        for (const int dateFormat : {0, 1}) {
            SCOPED_TRACE(testing::Message() << width << " " << dateFormat);
            SetViewSize(width, kHeight);
            program.settings.DateFormat = dateFormat;
            Draw();
            // Selects the small font so TextWidth measures in it.
            program.kit.SelectFont(Buffer(), KitFont::Small);
            std::vector<DrawnText> headers;
            for (const DrawnText& drawn : Buffer().TextLog())
                if (drawn.box.top() == 0) headers.push_back(drawn);
            ASSERT_EQ(headers.size(), 7u);
            const std::string whole = dateFormat != 0 ? "11月 28,01" : "2001/11/28";
            int found = 0;
            for (std::size_t i = 0; i < headers.size(); ++i) {
                SCOPED_TRACE(headers[i].text.toStdString());
                if (headers[i].text.toStdString().find(whole) != std::string::npos) {
                    ++found;
                    EXPECT_LE(Buffer().TextWidth(headers[i].text), headers[i].box.width());
                }
                for (std::size_t j = i + 1; j < headers.size(); ++j)
                    EXPECT_FALSE(headers[i].box.intersects(headers[j].box));
            }
            // Exactly one header holds the whole date, it fits inside its box, and no two header
            // boxes meet.
            EXPECT_EQ(found, 1);
        }
    }
}

// The cursor day's titles begin right of the time column, whose labels and
// a/p marks stay inside it, floating or not, in either display mode.
TEST_F(WeekViewPaintTest, NoTitleCoversATimeLabelOrItsMark)
{
    // The 12-hour format, so labels carry a/p marks as separate texts. The long title tests
    // whether it runs into them.
    program.settings.TimeFormat = 0;
    StoreItems({DayViewItem(kWednesday, "Breakfast with the whole team", 1, At(8)),
                DayViewItem(kWednesday, "Lunch", 2, At(13)), DayViewItem(kMonday, "Review", 3, At(9))});
    for (const int floating : {0, 1}) {
        for (const int listMode : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "float " << floating << " list " << listMode);
            program.settings.WeekFloat = floating;
            program.settings.DisplayMode = listMode;
            OpenAt(7);
            const std::vector<DrawnText>& log = Buffer().TextLog();
            // Every pair of drawn texts is checked, so labels, marks and titles must all stay
            // apart.
            for (std::size_t i = 0; i < log.size(); ++i)
                for (std::size_t j = i + 1; j < log.size(); ++j)
                    EXPECT_FALSE(log[i].box.intersects(log[j].box))
                        << log[i].text.toStdString() << " / " << log[j].text.toStdString();
        }
    }
}

// Kept in step, the days share one ladder: a row holds the same time in
// every column, whichever day has items between the hours.
TEST_F(WeekViewPaintTest, WithSyncEveryRowShowsOneTimeInAllColumns)
{
    program.settings.WeekSync = 1;
    // Items at 10:15 and 9:30 fall between the hours; the two 11:00 items share one time.
    StoreItems({DayViewItem(kMonday, "late start", 1, At(10, 15)), DayViewItem(kWednesday, "a", 2, At(11)),
                DayViewItem(kWednesday, "b", 3, At(11)), DayViewItem(kSaturday, "brunch", 4, At(9, 30))});
    // Repeated with Monday as the cursor day, to show the shared ladder does not depend on which
    // day holds the cursor.
    for (const int cursorDay : {3, 1}) {
        SCOPED_TRACE(cursorDay);
        program.grid.cursor.column = cursorDay;
        OpenAt(8);
        const WeekLayout layout = Layout();
        std::vector<std::uint32_t> serials;
        for (int row = layout.topWeekLine; row <= layout.LastRow(); ++row) {
            for (int day = 0; day < kWeekDays; ++day) {
                EXPECT_EQ(State().Row(day, row).time, State().Row(cursorDay, row).time)
                    << "row " << row << " day " << day;
                if (State().Row(day, row).serial != 0) serials.push_back(State().Row(day, row).serial);
            }
        }
        // Each of the four items appears exactly once across the week.
        EXPECT_THAT(serials, testing::UnorderedElementsAre(1u, 2u, 3u, 4u));
    }
}

TEST_F(WeekViewPaintTest, ListModeShowsTheItemsAloneWithTheirTimes)
{
    program.settings.DisplayMode = 1;
    StoreItems({DayViewItem(kWednesday, "u", 1), DayViewItem(kWednesday, "nine", 2, At(9)),
                DayViewItem(kWednesday, "one", 3, At(13))});
    Draw();
    // In list mode the untimed item comes first, then the timed items in order, with no empty rows
    // between them.
    EXPECT_EQ(DayTexts(3), (Rows{{0, "u"}, {1, "nine"}, {2, "one"}}));
    // Only timed rows get a label.
    EXPECT_THAT(TimeLabels(), ElementsAre(" 9:00", "13:00"));

    program.settings.TimeFormat = 0;
    Draw();
    // In the 12-hour format the a/p mark is drawn as its own text, and ColumnTexts joins it with
    // |.
    EXPECT_THAT(TimeLabels(), ElementsAre(" 9:00|a", " 1:00|p"));
}

TEST_F(WeekViewPaintTest, TheLadderIsPulledBackToEndAtTheLastHour)
{
    struct Case {
        int step;
        int firstStep;
    };
    // Each opening lies too late to fill the rows below it.
    for (const Case& c : {Case{0, 2 * 22}, Case{1, 2 * 23}, Case{1, 2 * 23 + 1}}) {
        program.settings.DisplayStep = c.step;
        program.listView.FirstStep = c.firstStep;
        Draw();
        const std::vector<std::string> labels = TimeLabels();
        ASSERT_FALSE(labels.empty());
        // The ladder is moved up so it ends at 23:00 and every row still has a label.
        EXPECT_EQ(labels.back(), "23:00") << c.step << " " << c.firstStep;
        EXPECT_EQ(labels.size(), static_cast<std::size_t>(Layout().LastRow())) << c.step;
    }
}

TEST_F(WeekViewPaintTest, TwelveHourMarksStartAtPWhenTheLadderOpensInTheAfternoon)
{
    // Eight week rows, so the labels run past noon.
    SetViewHeight(8 * Layout().rowHeight + 2);
    ASSERT_EQ(Layout().rows, 8);
    program.settings.TimeFormat = 0;
    OpenAt(11);
    std::vector<std::string> labels = TimeLabels();
    ASSERT_GE(labels.size(), 3u);
    // The a mark appears on the first label only, noon has no mark, and p appears where 1:00
    // begins the afternoon.
    EXPECT_THAT(std::vector<std::string>(labels.begin(), labels.begin() + 3),
                ElementsAre("11:00|a", "12:00", " 1:00|p"));

    OpenAt(13);
    // A ladder opening in the afternoon marks its first label with p.
    EXPECT_EQ(TimeLabels().front(), " 1:00|p");
}

TEST_F(WeekViewPaintTest, UntimedItemsBeyondTheirRowsAreMarkedWithDots)
{
    // Two untimed rows hold a and b; c does not fit.
    program.settings.TopWeekLine = 2;
    StoreItems({DayViewItem(kWednesday, "a", 1), DayViewItem(kWednesday, "b", 2), DayViewItem(kWednesday, "c", 3)});
    Draw();
    EXPECT_EQ(DayTexts(3), (Rows{{0, "a"}, {1, "...b"}}));
}

TEST_F(WeekViewPaintTest, OverlapBarsRunDownTheTimeColumnBesideALongItem)
{
    StoreItems({DayViewItem(kWednesday, "long", 1, At(3), At(5))});
    OpenAt(2);
    const WeekLayout layout = Layout();
    // An x inside the time column, a fifth of a column plus 20 pixels from its left edge.
    const int x = layout.columnWidth / 5 + layout.TimeColumnX() + 20;
    // The vertical middle of week row `row`; the + 1 skips the header row.
    const auto middle = [&layout](int row) { return (row + 1) * layout.rowHeight + layout.rowHeight / 2; };
    // 2:00 is row 1: nothing; 3:00 starts the bar, 4:00 carries it on.
    EXPECT_NE(Buffer().PixelAt(x, middle(1)), kBlack);
    // Sampled one pixel below the middle, since the bar starts where the 3:00 item starts.
    EXPECT_EQ(Buffer().PixelAt(x, middle(2) + 1), kBlack);
    EXPECT_EQ(Buffer().PixelAt(x, middle(3)), kBlack);
}

TEST_F(WeekViewPaintTest, SecretModeInvertsTheMonthCorner)
{
    program.settings.WeekFloat = 0;
    Draw();
    // The pixel at (1, smallHeight) lies in the month corner that the fixed layout draws in column
    // 0.
    const ColorRef shown = Buffer().PixelAt(1, Layout().smallHeight);
    program.shell.SecretMode = 1;
    Draw();
    // Secret mode must change that corner's colour.
    EXPECT_NE(Buffer().PixelAt(1, Layout().smallHeight), shown);
}

}  // namespace
}  // namespace dz
