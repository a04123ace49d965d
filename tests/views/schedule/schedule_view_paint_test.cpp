/*
 * Paints the schedule view through ScheduleViewFixture and checks the buffer: the hour ladder, row
 * limits, overlap bars, secret filtering, text cutting, untimed-item dots, twelve-hour labels,
 * list mode, the header, the small calendars and the hour graph. Each test sets program settings
 * or stores items, calls Draw, then reads rows through RowLines or FirstRows, geometry through
 * DayLayout, and results from the text log or single pixels. listView.RowTable ties each drawn row
 * to its item's serial, with 0 for a row that holds no item.
 */
#include "views/schedule/schedule_view_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace dz {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class ScheduleViewPaintTest : public ScheduleViewFixture {};

// " 8:00" .. for the hours given, as the ladder labels them.
std::vector<std::string> StepLines(int from, int to)
{
    std::vector<std::string> lines;
    // Both ends are included and %2d pads hours below ten with a space, so StepLines(8, 10) gives
    // " 8:00", " 9:00", "10:00".
    for (int hour = from; hour <= to; ++hour) lines.push_back(QString::asprintf("%2d:00", hour).toStdString());
    return lines;
}

TEST_F(ScheduleViewPaintTest, TheLadderSortsTimedItemsBetweenTheHours)
{
    // Items that start on the hour share that hour's row, while 9:30 and 11:15 fall between hourly
    // steps and get rows of their own right after the step before them.
    StoreItems({DayViewItem(kDay, "long", 1, At(9), At(10)), DayViewItem(kDay, "half", 2, At(9, 30)),
                DayViewItem(kDay, "late", 3, At(11, 15))});
    Draw();
    const int rows = DayLayout().rowCount;
    ASSERT_GE(rows, 8);
    const std::vector<std::string> lines = RowLines();
    EXPECT_THAT(std::vector<std::string>(lines.begin(), lines.begin() + 7),
                ElementsAre(" 8:00", " 9:00|long", " 9:30|half", "10:00", "11:00", "11:15|late", "12:00"));
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(rows));
    // Row 1 holds "long", so it carries serial 1; row 3 is the bare 10:00 step and carries 0.
    EXPECT_EQ(program.listView.RowTable[1].serial, 1u);
    EXPECT_EQ(program.listView.RowTable[3].serial, 0u);
    EXPECT_EQ(InvertedRow(), 0);
}

TEST_F(ScheduleViewPaintTest, AnEmptyDayEndsItsLadderAtTheLastHourWhenOpenedLate)
{
    // FirstStep counts half hours, so this opens an empty day at 22:00. The ladder is pulled back
    // to end at 23:00, so with 12 rows it runs from 12:00 to 23:00, which is StepLines(24 - rows,
    // 23).
    program.listView.FirstStep = 2 * 22;
    Draw();
    const int rows = DayLayout().rowCount;
    EXPECT_THAT(RowLines(), ElementsAreArray(StepLines(24 - rows, 23)));
    EXPECT_EQ(program.dayLists.lists[0].TimedCount, 25);
}

TEST_F(ScheduleViewPaintTest, HalfHourStepsPutA915ItemAfterItsStepRow)
{
    // Half-hour steps opening at 9:00 give the 9:15 item its own row between the 9:00 and 9:30
    // steps.
    program.settings.DisplayStep = 1;
    program.listView.FirstStep = 2 * 9;
    StoreItems({DayViewItem(kDay, "coffee", 1, At(9, 15))});
    Draw();
    EXPECT_THAT(FirstRows(4), ElementsAre(" 9:00", " 9:15|coffee", " 9:30", "10:00"));
}

TEST_F(ScheduleViewPaintTest, RowCountIsBoundByTheDaysSteps)
{
    struct Case {
        int finalHour;
        int step;
        int most;
    };
    // The expected count is the smaller of the case's limit and how many MidHeight rows fit in 174
    // less SmallHeight, so an early final hour can end the ladder before the window fills.
    for (const Case& c : {Case{5, 0, 6}, Case{5, 1, 11}, Case{23, 0, 32}, Case{23, 1, 32}}) {
        program.settings.DefFinalTime = c.finalHour;
        program.settings.DisplayStep = c.step;
        const ScheduleLayout layout = DayLayout();
        EXPECT_EQ(layout.rowCount, std::min(c.most, (174 - program.kit.SmallHeight()) / program.kit.MidHeight()))
            << c.finalHour << " " << c.step;
    }
}

TEST_F(ScheduleViewPaintTest, AFifthOverlappingItemHasNoBar)
{
    std::vector<ItemRecord> items;
    for (std::uint32_t serial = 1; serial <= 5; ++serial)
        items.push_back(DayViewItem(kDay, "busy", serial, At(9), At(10)));
    StoreItems(items);
    program.settings.GraphMode = 0;  // the graph may reach the fourth column with some fonts
    Draw();
    const ScheduleLayout layout = DayLayout();
    // Rows 1..5 hold the five items; each of the first four starts a bar
    // in its own column with a stroke at the row's middle.
    for (int item = 0; item < 5; ++item) {
        const int row = 1 + item;
        // Row tops sit at row * midHeight + smallHeight + 2, and adding midHeight / 2 samples the
        // row's middle where a bar's stroke lies.
        const int middle = row * layout.midHeight + layout.smallHeight + 2 + layout.midHeight / 2;
        for (int column = 0; column < 4; ++column) {
            // Only column == item should be black, so item 4, the fifth, is expected white in all
            // four columns.
            const bool starts = column == item;
            EXPECT_EQ(Buffer().PixelAt(layout.BarX(column), middle) == kBlack, starts)
                << "item " << item << " column " << column;
        }
    }
    // Index 18 is the 9:00 slot, counted in half hours as 2 × 9.
    EXPECT_EQ(program.dayLists.load[18], 4);
}

TEST_F(ScheduleViewPaintTest, SecretItemsShowOnlyInSecretModeInBothModes)
{
    ItemRecord hidden = DayViewItem(kDay, "hidden", 2, At(9));
    hidden.Secret = 1;
    StoreItems({DayViewItem(kDay, "open", 1, At(10)), hidden});
    for (const int displayMode : {0, 1}) {
        program.settings.DisplayMode = displayMode;
        program.shell.SecretMode = 0;
        Draw();
        std::string all;
        for (const std::string& line : RowLines()) all += line + "\n";
        EXPECT_NE(all.find("open"), std::string::npos) << displayMode;
        EXPECT_EQ(all.find("hidden"), std::string::npos) << displayMode;

        // Secret mode shows secret items only, so the two items trade places in the output.
        program.shell.SecretMode = 1;
        Draw();
        all.clear();
        for (const std::string& line : RowLines()) all += line + "\n";
        EXPECT_EQ(all.find("open"), std::string::npos) << displayMode;
        EXPECT_NE(all.find("hidden"), std::string::npos) << displayMode;
        // The header band is inverted in secret mode.
        EXPECT_EQ(Buffer().PixelAt(2, 2), kBlack) << displayMode;
    }
}

TEST_F(ScheduleViewPaintTest, TextsAreCutTo63CharactersWithTheLocation)
{
    ItemRecord located = DayViewItem(kDay, std::string(50, 'A'), 2, At(9));
    record_test::SetText(located.Location, std::string(30, 'L'));
    StoreItems({DayViewItem(kDay, std::string(64, 'T'), 1), located});
    Draw();
    EXPECT_TRUE(LogHas(QString(63, u'T')));
    // The 64-character text is cut to 63. With a location, the text, " @" and the location share
    // the 63: 50 + 2 + 11 = 63, leaving 11 of the 30 L's.
    EXPECT_TRUE(LogHas(QString(50, u'A') + " @" + QString(11, u'L')));
}

TEST_F(ScheduleViewPaintTest, UntimedItemsBeyondTopDayLineShowDots)
{
    std::vector<ItemRecord> items;
    for (std::uint32_t serial = 1; serial <= 5; ++serial)
        items.push_back(DayViewItem(kDay, std::string(1, static_cast<char>('a' + serial - 1)), serial));
    StoreItems(items);
    ASSERT_EQ(program.settings.TopDayLine, 3);
    Draw();
    // TopDayLine 3 allows three untimed rows before 8:00, and the dots on "c" mark that more
    // untimed items follow.
    EXPECT_THAT(FirstRows(4), ElementsAre("a", "b", "...c", " 8:00"));

    Key(vk::Home);
    for (int i = 0; i < 3; ++i) Key(vk::Down);
    // Scrolled by one, "b" gets dots for "a" hidden above it, and "d" gets dots for "e" below.
    EXPECT_EQ(program.listView.UntimedScroll, 1);
    EXPECT_THAT(FirstRows(3), ElementsAre("...b", "c", "...d"));
}

TEST_F(ScheduleViewPaintTest, TwelveHourLabelsCountAgainAfterNoonWithMarks)
{
    // Twelve-hour labels: the first row carries its mark "a" and 13:00 restarts the count as "
    // 1:00|p". At(25) puts the item past midnight, below these rows.
    program.settings.TimeFormat = 0;
    program.listView.FirstStep = 2 * 10;
    StoreItems({DayViewItem(kDay, "late", 1, At(25))});
    Draw();
    EXPECT_THAT(FirstRows(5), ElementsAre("10:00|a", "11:00", "12:00", " 1:00|p", " 2:00"));

    // Opened late, the ladder is pulled back to end at the last hour; after
    // midnight the hours count once more, marked "m".
    program.settings.DefFinalTime = 26;
    // With the day ending at hour 26 and 12 rows, the ladder runs from hour 15 to 26: " 3:00|p"
    // first, and hour 25 shows as " 1:00|m" with the item on it.
    program.listView.FirstStep = 2 * 20;
    ASSERT_EQ(DayLayout().rowCount, 12);
    Draw();
    EXPECT_THAT(RowLines(), ElementsAre(" 3:00|p", " 4:00", " 5:00", " 6:00", " 7:00", " 8:00", " 9:00", "10:00",
                                        "11:00", "12:00", " 1:00|m|late", " 2:00"));
}

TEST_F(ScheduleViewPaintTest, ListModeShowsItemsAloneFromListScroll)
{
    program.settings.DisplayMode = 1;
    StoreItems({DayViewItem(kDay, "first", 1), DayViewItem(kDay, "second", 2, At(9), At(10)),
                DayViewItem(kDay, "third", 3, At(13))});
    Draw();
    EXPECT_THAT(RowLines(), ElementsAre("first", " 9:00|second", "13:00|third"));

    // ListScroll 1 skips "first", so row 0 holds serial 2, and row 2, past the last item, holds 0.
    program.listView.ListScroll = 1;
    Draw(ScheduleDraw{false, true, false});
    EXPECT_THAT(RowLines(), ElementsAre(" 9:00|second", "13:00|third"));
    EXPECT_EQ(program.listView.RowTable[0].serial, 2u);
    EXPECT_EQ(program.listView.RowTable[2].serial, 0u);
}

TEST_F(ScheduleViewPaintTest, TheHeaderNamesTheDayAndCountsTheYear)
{
    Draw();
    // 28 November 2001 is day 304 + 28 = 332 of 365, which leaves 33, hence "332/33".
    EXPECT_TRUE(LogHas(QStringLiteral("水曜 November 28, 2001")));
    EXPECT_TRUE(LogHas(QStringLiteral("332/33")));
    program.settings.DateFormat = 0;
    program.grid.SetGridPackedDate(MakePackedDate(2004, 12, 31), ShownRows::Six);
    Draw();
    // 2004 is a leap year, so 31 December is day 366 with 0 left, and the month labels cross into
    // 2005.
    EXPECT_TRUE(LogHas(QStringLiteral("2004 / 12 / 31 (金)")));
    EXPECT_TRUE(LogHas(QStringLiteral("366/0")));
    EXPECT_TRUE(LogHas(QStringLiteral("2004 / 12")));
    EXPECT_TRUE(LogHas(QStringLiteral("2005 / 1")));
}

TEST_F(ScheduleViewPaintTest, TheCalendarsUnderlineDaysWithRecordsOutsideSecretMode)
{
    StoreItems({DayViewItem(MakePackedDate(2001, 11, 6), "tuesday", 1)});
    const ScheduleLayout layout = DayLayout();
    const int sw = layout.smallCharWidth;
    const int sh = layout.smallHeight;
    // 6 November 2001 is a Tuesday in the grid's second row.
    const QRect box = CalendarDayBox(layout, 0, 2, 1);
    const int underline = 4 * sh + 188;
    const auto underlined = [&] { return Buffer().PixelAt(box.left() + 1, underline) == kBlack; };
    Draw();
    EXPECT_TRUE(underlined());
    // Column 3 of the same grid row is 7 November, which has no record and so no underline.
    EXPECT_NE(Buffer().PixelAt(CalendarDayBox(layout, 0, 3, 1).left() + 1, underline), kBlack);
    program.shell.SecretMode = 1;
    Draw();
    EXPECT_FALSE(underlined());
    program.shell.SecretMode = 0;
    program.settings.UnderLine = 0;
    Draw();
    EXPECT_FALSE(underlined());

    EXPECT_TRUE(LogHas(QStringLiteral("December 2001")));
    program.settings.ToDoDayDisp = 1;
    Draw();
    EXPECT_FALSE(LogHas(QStringLiteral("December 2001")));
    EXPECT_EQ(Buffer().PixelAt(sw / 2, 8 * sh + 181), kBlack);  // the ToDo box's left edge
}

TEST_F(ScheduleViewPaintTest, TheTwoCalendarsSitSideBySideWithinTheWindow)
{
    Draw();
    const ScheduleLayout layout = DayLayout();
    std::vector<DrawnText> calendar;
    for (const DrawnText& drawn : Buffer().TextLog()) {
        if (drawn.box.top() >= layout.smallHeight + 178) calendar.push_back(drawn);
    }
    ASSERT_GT(calendar.size(), 2u * (7 + 28));
    for (std::size_t i = 0; i < calendar.size(); ++i) {
        SCOPED_TRACE(calendar[i].text.toStdString());
        // Each text must end inside the client width and overlap no later text, so the two
        // calendars neither leave the window nor run into each other.
        EXPECT_LE(calendar[i].box.right(), layout.clientWidth - 1);
        for (std::size_t j = i + 1; j < calendar.size(); ++j)
            EXPECT_FALSE(calendar[i].box.intersects(calendar[j].box)) << calendar[j].text.toStdString();
    }
}

TEST_F(ScheduleViewPaintTest, TheSmallCalendarsShowNoDayPastTheEndsOfTheCalendar)
{
    const struct {
        PackedDate day;
        int leftDays;
        int rightDays;
    } cases[] = {{MakePackedDate(1951, 1, 10), 31, 28}, {MakePackedDate(2077, 12, 10), 31, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        program.grid.SetGridPackedDate(c.day, ShownRows::Six);
        Draw();
        const ScheduleLayout layout = DayLayout();
        const int firstDayTop = CalendarDayBox(layout, 0, 0, 0).top();
        int left = 0;
        int right = 0;
        for (const DrawnText& drawn : Buffer().TextLog()) {
            if (drawn.box.top() < firstDayTop) continue;
            // A text counts for the left calendar when its box starts left of CalendarSplit, and
            // for the right one otherwise.
            ++(drawn.box.left() < layout.CalendarSplit() ? left : right);
        }
        EXPECT_EQ(left, c.leftDays);
        EXPECT_EQ(right, c.rightDays);
    }
}

TEST_F(ScheduleViewPaintTest, TheHourGraphShadesHalfHoursByLoad)
{
    // Both items run from 9:00 to 9:30, only one runs on to 10:00, and none runs after that, so
    // the cells expect 0x808080, 0xC0C0C0 and white.
    StoreItems({DayViewItem(kDay, "one", 1, At(9), At(10)), DayViewItem(kDay, "two", 2, At(9), At(9, 30))});
    Draw();
    const ScheduleLayout layout = DayLayout();
    const int half = layout.HalfHourHeight();
    ASSERT_GE(half, 2);
    const int x = 3 * layout.smallCharWidth + 6;
    const auto cellColor = [&](int hour, int minute) {
        // Cells count half hours from the layout's start hour: with startHour 8, 9:30 is cell 2 *
        // 9 + 1 - 16 = 3.
        const int cell = 2 * hour + minute / 30 - 2 * layout.startHour;
        return Buffer().PixelAt(x, half * cell + layout.smallHeight * 3 / 2 + 1);
    };
    EXPECT_EQ(cellColor(9, 0), ColorRef(0x808080));
    EXPECT_EQ(cellColor(9, 30), ColorRef(0xC0C0C0));
    EXPECT_EQ(cellColor(10, 0), kWhite);
    EXPECT_TRUE(LogHas(QStringLiteral("8")));
}

}  // namespace
}  // namespace dz
