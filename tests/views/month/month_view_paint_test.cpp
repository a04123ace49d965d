/*
 * Paints November 2001 into the fixture's back buffer and reads back logged texts and single
 * pixels. These checks cover the layout, title, weekday heads, grid lines, item lines with their
 * marks and icons, cell colours, day numbers and today's frame. Items come in through StoreItems.
 * What a paint shows depends on each item's ShowInMonth flag, the secret mode and a running
 * background save. Every test relies on three item lines per cell at the fixture's height, as
 * SetUp asserts, except the one that shrinks the view to leave room for none.
 */
#include "views/month/month_view_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>

namespace dz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A background unlike white, so empty cells and inverted day numbers can be told apart from white
// ones.
constexpr ColorRef kPaintBack = 0xF0E0D0;

class MonthViewPaintTest : public MonthViewFixture {
protected:
    void SetUp() override { ASSERT_EQ(Layout().linesPerCell, 3); }

    // The first logged draw of exactly that text, or null if there is none.
    const DrawnText* Logged(const QString& text) const
    {
        for (const DrawnText& drawn : program.backBuffer->TextLog()) {
            if (drawn.text == text) return &drawn;
        }
        return nullptr;
    }
};

TEST_F(MonthViewPaintTest, TheLayoutFollowsTheWidthTheHeightAndTheFonts)
{
    const MonthLayout layout = Layout();
    EXPECT_EQ(layout.cellWidth, kWidth / 7);
    // Five rows share what is left after the title strip (SmallHeight) and 10 more pixels. gridTop
    // is two small-font lines of one extra pixel each, and lines per cell rounds down.
    EXPECT_EQ(layout.cellHeight, (kHeight - program.kit.SmallHeight() - 10) / 5);
    EXPECT_EQ(layout.gridTop, 2 * (program.kit.SmallHeight() + 1));
    EXPECT_EQ(layout.linesPerCell, layout.cellHeight / program.kit.MidHeight());
}

TEST_F(MonthViewPaintTest, TheTitleNamesTheAnchorMonthInEnglishAndInNumbers)
{
    struct Case {
        int year;
        int month;
        const char* title;
    };
    // Month names are English and the number pair is unpadded; the calendar's first and last
    // months and a leap February are included.
    const std::vector<Case> cases = {
        {2001, 11, "November 2001 (2001 / 11)"}, {2002, 1, "January 2002 (2002 / 1)"},
        {1951, 1, "January 1951 (1951 / 1)"},    {2077, 12, "December 2077 (2077 / 12)"},
        {2004, 2, "February 2004 (2004 / 2)"},
    };
    for (const Case& c : cases) {
        PutCursorOn(c.year, c.month, 10);
        Buffer().ClearTextLog();
        view.Paint();
        const DrawnText* title = Logged(QString::fromLatin1(c.title));
        ASSERT_NE(title, nullptr) << c.title;
        // The title box spans the seven columns plus the closing line and is one small-font line
        // high.
        EXPECT_EQ(title->box, QRect(0, 0, 7 * Layout().cellWidth + 1, program.kit.SmallHeight())) << c.title;
    }
}

TEST_F(MonthViewPaintTest, WeekdayNamesHeadTheColumnsSundayFirst)
{
    view.Paint();
    const MonthLayout layout = Layout();
    // Each weekday name sits in its column's box from 6 pixels above the small-font height down by
    // gridTop, Sunday first.
    const int top = layout.smallHeight - 6;
    const std::vector<QString> names = {"日曜", "月曜", "火曜", "水曜", "木曜", "金曜", "土曜"};
    for (int i = 0; i < 7; ++i) {
        const DrawnText* name = Logged(names[static_cast<std::size_t>(i)]);
        ASSERT_NE(name, nullptr) << i;
        EXPECT_EQ(name->box,
                  CornerBox(i * layout.cellWidth + 1, top, (i + 1) * layout.cellWidth, top + layout.gridTop));
    }
}

TEST_F(MonthViewPaintTest, GridLinesSeparateTheColumnsAndTheRows)
{
    view.Paint();
    const MonthLayout layout = Layout();
    // Eight vertical lines at multiples of cellWidth run from the title's bottom edge to the
    // view's foot. Six horizontal ones sit one pixel above each row's top.
    for (int i = 0; i <= 7; ++i) {
        EXPECT_EQ(Buffer().PixelAt(i * layout.cellWidth, layout.smallHeight), kBlack) << i;
        EXPECT_EQ(Buffer().PixelAt(i * layout.cellWidth, kHeight - 2), kBlack) << i;
    }
    for (int i = 0; i <= 5; ++i) {
        const int y = layout.gridTop + i * layout.cellHeight - 1;
        EXPECT_EQ(Buffer().PixelAt(1, y), kBlack) << i;
        EXPECT_EQ(Buffer().PixelAt(7 * layout.cellWidth - 1, y), kBlack) << i;
    }
    // The title's bottom edge is itself a line, while nothing is drawn right of the grid.
    EXPECT_EQ(Buffer().PixelAt(layout.cellWidth / 2, layout.smallHeight), kBlack);
    EXPECT_EQ(Buffer().PixelAt(7 * layout.cellWidth + 1, layout.gridTop - 1), kWhite);
}

TEST_F(MonthViewPaintTest, LinesCarryTheMarkOfTheirStartAndDotsWhenMoreFollow)
{
    StoreItems({MonthItem(November(14), "A"), MonthItem(November(14), "B", 1, MakePackedTime(9, 0)),
                MonthItem(November(14), "C", 1, MakePackedTime(13, 0)),
                MonthItem(November(14), "D", 1, MakePackedTime(14, 0)),
                MonthItem(November(14), "E", 1, MakePackedTime(15, 0)), MonthItem(November(20), "P"),
                MonthItem(November(20), "Q", 1, MakePackedTime(11, 59)),
                MonthItem(November(20), "R", 1, MakePackedTime(12, 0)),
                MonthItem(November(21), "late", 1, MakePackedTime(25, 0)),
                MonthItem(November(21), "early", 1, MakePackedTime(0, 0))});
    view.Paint();

    // Untimed items get x, starts before 12:00 a space and starts from 12:00 on +, as Q at 11:59
    // and R at 12:00 show; 25:00 also takes +. Lines run by start time. With three lines, the
    // third of 14 November's five items becomes ...C because D and E are left over.
    EXPECT_THAT(CellLines(November(14)), ElementsAre("xA", " B", "...C"));
    EXPECT_THAT(CellLines(November(20)), ElementsAre("xP", " Q", "+R"));
    EXPECT_THAT(CellLines(November(21)), ElementsAre(" early", "+late"));
    EXPECT_THAT(CellLines(November(22)), IsEmpty());
}

TEST_F(MonthViewPaintTest, LinesStartBelowTheCellTopOneMidHeightApart)
{
    // Distinct serials keep three untimed items of one day apart; each line's box is one MidHeight
    // tall and starts a pixel below the cell top.
    StoreItems({MonthItem(November(14), "A", 0, 0, 1), MonthItem(November(14), "B", 0, 0, 2),
                MonthItem(November(14), "C", 0, 0, 3)});
    view.Paint();

    const GridCursor at = CellOf(November(14));
    const QRect box = Cell(at.row, at.column);
    const int mid = program.kit.MidHeight();
    for (int i = 0; i < 3; ++i) {
        const DrawnText* line = Logged(QString("x") + QChar('A' + i));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->box, CornerBox(box.left(), box.top() + 1 + i * mid, box.left() + box.width(),
                                       box.top() + 1 + (i + 1) * mid));
    }
}

TEST_F(MonthViewPaintTest, ItemsKeptOutOfTheMonthViewAreSkippedAndCauseNoDots)
{
    ItemRecord hidden = MonthItem(November(14), "hidden", 1, MakePackedTime(9, 0));
    hidden.ShowInMonth = 0;
    ItemRecord hiddenLast = MonthItem(November(14), "hidden too", 1, MakePackedTime(18, 0));
    hiddenLast.ShowInMonth = 0;
    StoreItems({MonthItem(November(14), "A"), hidden, MonthItem(November(14), "B", 1, MakePackedTime(10, 0)),
                MonthItem(November(14), "C", 1, MakePackedTime(17, 0)), hiddenLast});
    view.Paint();

    // Hidden items neither take a line nor count as left over, so C, the last shown item, keeps
    // its + rather than dots.
    EXPECT_THAT(CellLines(November(14)), ElementsAre("xA", " B", "+C"));
}

TEST_F(MonthViewPaintTest, TheItemABackgroundSaveRewritesIsLeftOutMeanwhile)
{
    StoreItems({MonthItem(November(14), "kept", 0, 0, 1), MonthItem(November(14), "rewritten", 0, 0, 7)});
    view.Paint();
    EXPECT_THAT(CellLines(November(14)), ElementsAre("xkept", "xrewritten"));

    // A run that holds until released, rewriting the item of serial 7.
    std::promise<void> release;
    // The run blocks on the shared future until release, so the paint below happens while it is
    // still running.
    const ChangeRunner::Run heldRun = [released = release.get_future().share()](const std::atomic<bool>&) {
        released.wait();
        return false;
    };
    // Serial 7 names the item the run rewrites; paints during the run leave it out, and the next
    // paint after the run ends shows it again.
    program.runner.StartInBackground(heldRun, 7);
    Buffer().ClearTextLog();
    view.Paint();
    release.set_value();
    program.runner.WaitForEnd();
    EXPECT_THAT(CellLines(November(14)), ElementsAre("xkept"));

    Buffer().ClearTextLog();
    view.Paint();
    EXPECT_THAT(CellLines(November(14)), ElementsAre("xkept", "xrewritten"));
}

TEST_F(MonthViewPaintTest, SecretModeShowsOnlySecretItemsAndInvertsTheTitle)
{
    // Serial 2 keeps it apart from the open item of serial 1 on the same day.
    ItemRecord secret = MonthItem(November(14), "secret", 0, 0, 2);
    secret.Secret = 1;
    StoreItems({MonthItem(November(14), "open"), secret});
    const QPoint titleCorner(1, 1);

    view.Paint();
    EXPECT_THAT(CellLines(November(14)), ElementsAre("xopen"));
    EXPECT_EQ(Buffer().PixelAt(titleCorner.x(), titleCorner.y()), kWhite);

    program.shell.SecretMode = 1;
    Buffer().ClearTextLog();
    view.Paint();
    EXPECT_THAT(CellLines(November(14)), ElementsAre("xsecret"));
    // In secret mode the title is drawn inverted; its box turns black up to its own bottom-right
    // pixel and no further.
    EXPECT_EQ(Buffer().PixelAt(titleCorner.x(), titleCorner.y()), kBlack);
    const QRect title(0, 0, 7 * Layout().cellWidth + 1, program.kit.SmallHeight());
    EXPECT_EQ(Buffer().PixelAt(title.right(), title.bottom()), kBlack);
    EXPECT_EQ(Buffer().PixelAt(title.right() + 1, title.bottom()), kWhite);
}

TEST_F(MonthViewPaintTest, TheLastListedItemColoursTheCellAndWeekendsWithoutColourAreTinted)
{
    program.settings.BackColor = static_cast<std::int32_t>(kPaintBack);
    StoreItems({MonthItem(November(3), "plain"),                // Saturday
                Colored(MonthItem(November(10), "green"), 5),   // Saturday
                Colored(MonthItem(November(16), "yellow"), 4),  // Friday before an empty Saturday
                MonthItem(November(4), "plain"),                // Sunday
                Colored(MonthItem(November(18), "orange"), 6),  // Sunday
                MonthItem(November(14), "plain"),               // Wednesday
                Colored(MonthItem(November(15), "first"), 2),   // Thursday
                Colored(MonthItem(November(15), "second", 1, 64), 3),
                Colored(MonthItem(November(15), "third", 1, 128), 4),
                Colored(MonthItem(November(15), "unshown", 1, 192), 5), Colored(MonthItem(November(20), "gray"), 1),
                Colored(MonthItem(November(21), "unknown"), 9)});
    view.Paint();

    struct Case {
        int day;
        ColorRef color;
        ColorCategory remembered;
    };
    // 15 November lists four coloured items but shows three lines, so the third, category 4
    // (yellow), colours it rather than the unshown category 5. Saturdays take light blue and
    // Sundays light red unless an item colours them, even with an uncoloured item. A weekday with
    // an uncoloured item is white and an empty one takes the background. Category 9 fills white
    // yet is still remembered.
    const std::vector<Case> cases = {
        {3, kLightBlue, 0}, {10, kLightGreen, 5}, {17, kLightBlue, 0},        {16, kYellow, 4},
        {4, kLightRed, 0},  {11, kLightRed, 0},   {18, kOrange, 6},           {14, kWhite, 0},
        {13, kPaintBack, 0},     {15, kYellow, 4},     {20, kDefaultGrayColor, 1}, {21, kWhite, 9},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CellColor(November(c.day)), c.color) << c.day;
        const GridCursor at = CellOf(November(c.day));
        // The kit keeps each cell's category in DayColorTable, indexed row * 7 + column;
        // uncoloured cells hold 0 here.
        EXPECT_EQ(program.kit.DayColorTable()[static_cast<std::size_t>(at.row * 7 + at.column)], c.remembered) << c.day;
    }
}

TEST_F(MonthViewPaintTest, TheGrayCategoryFillsWithTheGrayColourSetting)
{
    program.settings.GrayColor = 0x405060;
    StoreItems({Colored(MonthItem(November(20), "gray"), 1)});
    view.Paint();

    // Category 1 follows the GrayColor setting rather than a fixed gray.
    EXPECT_EQ(CellColor(November(20)), 0x405060u);
}

TEST_F(MonthViewPaintTest, IconsStandLeftOfTheirLinesAndPushTheTextRight)
{
    StoreItems({WithIcon(MonthItem(November(14), "one"), 3), WithIcon(MonthItem(November(14), "two", 1, 64), 4),
                WithIcon(MonthItem(November(14), "three", 1, 128), 5), MonthItem(November(20), "none")});
    view.Paint();

    const GridCursor at = CellOf(November(14));
    const QRect box = Cell(at.row, at.column);
    const int mid = program.kit.MidHeight();
    const QImage& fallback = *program.kit.Icons().Fallback();
    // Icon tops are offset from their line's top by -1, 0 and 1 for the three lines. The text
    // moves 12 pixels right of the cell edge, while a line without an icon starts at the edge.
    const std::vector<std::pair<QString, int>> lines = {{"xone", -1}, {" two", 0}, {" three", 1}};
    for (int i = 0; i < 3; ++i) {
        const int top = box.top() + 1 + i * mid;
        const DrawnText* line = Logged(lines[static_cast<std::size_t>(i)].first);
        ASSERT_NE(line, nullptr) << i;
        EXPECT_EQ(line->box.left(), box.left() + 12) << i;
        const int iconTop = top + lines[static_cast<std::size_t>(i)].second;
        for (int y = 0; y < kIconSize; ++y) {
            for (int x = 0; x < kIconSize; ++x) {
                const ColorRef expected = ToColorRef(fallback.pixel(x, y));
                // Fallback pixels of 0x00FF00 are skipped by the check; every other pixel must
                // appear in the buffer as it is.
                if (expected != 0x00FF00) {
                    ASSERT_EQ(Buffer().PixelAt(box.left() + x, iconTop + y), expected) << i << ": " << x << "," << y;
                }
            }
        }
    }
    const GridCursor plain = CellOf(November(20));
    const DrawnText* none = Logged("xnone");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->box.left(), Cell(plain.row, plain.column).left());
}

TEST_F(MonthViewPaintTest, DayNumbersSitBottomRightAndTheAnchorMonthsAreInverted)
{
    program.settings.BackColor = static_cast<std::int32_t>(kPaintBack);
    view.Paint();
    const MonthLayout layout = Layout();
    struct Case {
        int k;
        QString text;
        bool anchorMonth;
    };
    // k counts cells row by row. November 2001 begins on a Thursday, so k = 0 is 28 October, 3 is
    // 31 October, 5 is 2 November, 12 is 9 November, 33 is 30 November and 34 is 1 December.
    // Single digits get a leading space.
    const std::vector<Case> cases = {
        {0, "28", false}, {3, "31", false}, {5, " 2", true}, {12, " 9", true}, {33, "30", true}, {34, " 1", false},
    };
    for (const Case& c : cases) {
        const int row = c.k / 7;
        const int column = c.k % 7;
        const DayNumberBox box = DayNumberBoxOf(layout, row, column);
        bool found = false;
        for (const DrawnText& drawn : Buffer().TextLog())
            found = found || (drawn.text == c.text && drawn.box == CornerBox(box.left, box.top, box.right, box.bottom));
        EXPECT_TRUE(found) << c.k;
        // Day numbers of the anchor month are inverted against the background, and other months
        // keep it; the box has a black left edge and a black line just above it.
        EXPECT_EQ(Buffer().PixelAt(box.left + 1, box.top), c.anchorMonth ? (kPaintBack ^ 0xFFFFFF) : kPaintBack) << c.k;
        EXPECT_EQ(Buffer().PixelAt(box.left, box.bottom - 1), kBlack) << c.k;
        EXPECT_EQ(Buffer().PixelAt(box.left, box.top - 1), kBlack) << c.k;
        EXPECT_EQ(Buffer().PixelAt(box.right - 1, box.top - 1), kBlack) << c.k;
    }
}

TEST_F(MonthViewPaintTest, TodayIsFramedInsideItsCell)
{
    // A minute before midnight still counts as 14 November.
    clock.now = {2001, 11, 14, 23, 59, 0};
    view.Paint();

    const auto framed = [&](PackedDate date) {
        const GridCursor at = CellOf(date);
        const QRect box = Cell(at.row, at.column);
        const DayNumberBox dayBox = DayNumberBoxOf(Layout(), at.row, at.column);
        // Samples all four edges of the cell, stopping short of the day number box on the right
        // and bottom.
        return std::vector<ColorRef>{
            Buffer().PixelAt(box.left(), box.top() + 5),    Buffer().PixelAt(box.left() + 5, box.top()),
            Buffer().PixelAt(box.right(), box.top() + 5),   Buffer().PixelAt(box.right(), dayBox.top - 2),
            Buffer().PixelAt(box.left() + 3, box.bottom()), Buffer().PixelAt(dayBox.left - 1, box.bottom())};
    };
    EXPECT_THAT(framed(November(14)), testing::Each(kBlack));
    EXPECT_THAT(framed(November(15)), testing::Each(kWhite));
}

TEST_F(MonthViewPaintTest, WithoutRoomForALineNothingIsReadButColoursNumbersAndTodayStay)
{
    // cellHeight becomes MidHeight - 1, one pixel short of a line, so linesPerCell is 0.
    SetViewHeight(program.kit.SmallHeight() + 10 + 5 * (program.kit.MidHeight() - 1));
    ASSERT_EQ(Layout().linesPerCell, 0);
    clock.now = {2001, 11, 14, 12, 0, 0};
    StoreItems({Colored(MonthItem(November(14), "unread"), 5), MonthItem(November(10), "unread")});
    // Cleared so the check below shows that no record was read into program.item.
    program.item = ItemRecord{};

    view.Paint();

    EXPECT_THAT(CellLines(November(14)), IsEmpty());
    EXPECT_FALSE(LogHas("xunread"));
    EXPECT_STREQ(program.item.Title, "");
    EXPECT_TRUE(LogHas("14"));
    // 10 November is a Saturday with an uncoloured item, so it still gets the weekend tint.
    EXPECT_EQ(CellColor(November(10)), kLightBlue);
    const GridCursor today = CellOf(November(14));
    EXPECT_EQ(Buffer().PixelAt(Cell(today.row, today.column).left(), Cell(today.row, today.column).top()), kBlack);
}

}  // namespace
}  // namespace dz
