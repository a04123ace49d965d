#include "views/month/month_view_fixture.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

constexpr ColorRef kPureBlack = 0x000000;
constexpr ColorRef kWhite = 0xFFFFFF;

// View areas of windows from the pocket size to a full HD screen, in the
// shapes desktop windows take (the command bar's height already taken off).
const QSize kViewSizes[] = {
    {240, 273},  {240, 294},  {241, 273},  {300, 400},   {320, 379},   {400, 579},
    {480, 525},  {480, 546},  {640, 459},  {800, 579},   {1024, 679},  {1024, 700},
    {1280, 779}, {1366, 747}, {1440, 879}, {1920, 1029}, {1920, 1050}, {1920, 1059},
};

// November 2001: 28 November is a Wednesday in the fifth row.
constexpr PackedDate kFifthRowDay = MakePackedDate(2001, 11, 28);

class MonthViewSizesTest : public MonthViewFixture {
protected:
    // The rows in which every pixel across the seven columns is black: the
    // line under the title and the six lines around the five week rows.
    std::vector<int> FullWidthLines()
    {
        std::vector<int> lines;
        const int right = GridColumns * Layout().cellWidth;
        for (int y = 0; y < Buffer().Height(); ++y) {
            bool black = true;
            for (int x = 0; x < right && black; ++x) black = Buffer().PixelAt(x, y) == kPureBlack;
            if (black) lines.push_back(y);
        }
        return lines;
    }
};

TEST_F(MonthViewSizesTest, TitleWeekdaysAndFiveRowsFitTheViewAtEverySize)
{
    std::vector<ItemRecord> crowded;
    for (std::uint32_t serial = 1; serial <= 20; ++serial)
        crowded.push_back(MonthItem(kFifthRowDay, "busy day", 1, MakePackedTime(8, static_cast<int>(serial)), serial));
    StoreItems(crowded);
    PutCursorOn(2001, 11, 14);  // off the first row, whose cells are looked at

    for (const QSize size : kViewSizes) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        SetViewSize(size.width(), size.height());
        view.Paint();
        const MonthLayout layout = Layout();

        const std::vector<int> lines = FullWidthLines();
        ASSERT_EQ(lines.size(), 7u);
        EXPECT_EQ(lines.front(), layout.smallHeight);
        EXPECT_EQ(lines.back(), layout.gridTop + kMonthRows * layout.cellHeight - 1);

        for (const DrawnText& drawn : Buffer().TextLog())
            EXPECT_LT(drawn.box.bottom(), size.height()) << drawn.text.toStdString();

        // The weekday names stay above the first row's line: nothing of
        // them shows in the first row's empty weekday cells.
        for (int column = 1; column <= 5; ++column) {
            const QRect cell = Cell(0, column);
            for (int y = cell.top(); y < cell.top() + layout.smallHeight; ++y) {
                for (int x = cell.left(); x <= cell.right(); ++x)
                    ASSERT_EQ(Buffer().PixelAt(x, y), kWhite) << "column " << column << " at " << x << ", " << y;
            }
        }

        // As many item lines as the cell height holds, none of them over
        // the day number box or below the cell.
        const GridCursor at = CellOf(kFifthRowDay);
        const DayNumberBox dayBox = DayNumberBoxOf(layout, at.row, at.column);
        const QRect number(QPoint(dayBox.left, dayBox.top - 1), QPoint(dayBox.right, dayBox.bottom));
        const QRect cell = Cell(at.row, at.column);
        int itemLines = 0;
        for (const DrawnText& drawn : Buffer().TextLog()) {
            if (!cell.contains(drawn.box.topLeft()) || drawn.box.left() == dayBox.left) continue;
            ++itemLines;
            const QRect text(drawn.box.left(), drawn.box.top(), drawn.box.width(), layout.smallHeight);
            EXPECT_FALSE(text.intersects(number)) << drawn.text.toStdString();
            EXPECT_LE(drawn.box.bottom(), cell.bottom()) << drawn.text.toStdString();
        }
        EXPECT_EQ(itemLines, layout.linesPerCell);
        EXPECT_EQ(layout.linesPerCell, std::min(layout.cellHeight / layout.midHeight, kMaxMonthCellLines));
        EXPECT_GT(itemLines, 0);
    }
}

}  // namespace
}  // namespace dz
