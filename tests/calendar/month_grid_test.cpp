#include "calendar/month_grid.h"

#include "calendar/packed_date.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dz {
namespace {

// `count` cells labelled year/month from `firstDay` on.
struct Run {
    int year;
    int month;
    int firstDay;
    int count;
};

std::vector<GridCell> Cells(std::initializer_list<Run> runs)
{
    std::vector<GridCell> cells;
    for (const Run& run : runs) {
        for (int day = run.firstDay; day < run.firstDay + run.count; ++day) {
            cells.push_back(GridCell{run.year, run.month, day});
        }
    }
    return cells;
}

std::vector<GridCell> AsVector(const MonthGrid& grid) { return std::vector<GridCell>(grid.begin(), grid.end()); }

std::string Name(GridMonth month) { return std::to_string(month.year) + "/" + std::to_string(month.month); }

struct LayoutCase {
    GridMonth month;
    int firstWeekday;
    std::vector<GridCell> cells;
};

class MonthGridLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(MonthGridLayoutTest, LaysOutSixWeeksSundayFirst)
{
    const LayoutCase& c = GetParam();
    EXPECT_EQ(FirstWeekday(c.month), c.firstWeekday);
    EXPECT_EQ(AsVector(LayOutMonthGrid(c.month)), c.cells);
}

INSTANTIATE_TEST_SUITE_P(Months, MonthGridLayoutTest,
                         testing::Values(
                             // Day 1 on a Thursday: four October days lead, December days trail.
                             LayoutCase{{2001, 11}, 4, Cells({{2001, 10, 28, 4}, {2001, 11, 1, 30}, {2001, 12, 1, 8}})},
                             // A leap February starting on a Sunday has no leading days.
                             LayoutCase{{2004, 2}, 0, Cells({{2004, 2, 1, 29}, {2004, 3, 1, 13}})},
                             // Six rows of the month itself: day 31 sits in the sixth row.
                             LayoutCase{{2001, 12}, 6, Cells({{2001, 11, 25, 6}, {2001, 12, 1, 31}, {2002, 1, 1, 5}})},
                             // Leading days of March in a leap year end on 29 February.
                             LayoutCase{{2004, 3}, 1, Cells({{2004, 2, 29, 1}, {2004, 3, 1, 31}, {2004, 4, 1, 10}})},
                             // Nothing precedes the calendar: the leading day is numbered as the
                             // end of a December but labelled January 1951.
                             LayoutCase{{1951, 1}, 1, Cells({{1951, 1, 31, 1}, {1951, 1, 1, 31}, {1951, 2, 1, 10}})},
                             // Nothing follows it either: the trailing days count on in December.
                             LayoutCase{
                                 {2077, 12}, 3, Cells({{2077, 11, 28, 3}, {2077, 12, 1, 31}, {2077, 12, 1, 8}})}),
                         [](const testing::TestParamInfo<LayoutCase>& info) {
                             return "Y" + std::to_string(info.param.month.year) + "M" +
                                    std::to_string(info.param.month.month);
                         });

TEST(MonthGridTest, OnlyTheLabelsPastTheEndsOfTheCalendarLieOutsideIt)
{
    struct Case {
        GridMonth month;
        std::vector<int> outside;  // cells
        int nearestToFirst;        // the nearest calendar cell to cell 0
        int nearestToLast;         // ... and to cell 41
    };
    const Case cases[] = {
        {{1951, 1}, {0}, 1, 41},
        {{1951, 2}, {}, 0, 41},
        {{2001, 11}, {}, 0, 41},
        {{2077, 11}, {}, 0, 41},
        {{2077, 12}, {34, 35, 36, 37, 38, 39, 40, 41}, 0, 33},
    };
    for (const Case& c : cases) {
        std::vector<int> outside;
        for (int cell = 0; cell < GridCellCount; ++cell)
            if (!InCalendar(c.month, cell)) outside.push_back(cell);
        EXPECT_EQ(outside, c.outside) << Name(c.month);
        EXPECT_EQ(NearestCalendarCell(c.month, 0), c.nearestToFirst) << Name(c.month);
        EXPECT_EQ(NearestCalendarCell(c.month, GridCellCount - 1), c.nearestToLast) << Name(c.month);
        EXPECT_EQ(NearestCalendarCell(c.month, 20), 20) << Name(c.month);
    }
}

// Every month of the calendar: the cells run day by day, and day 1 sits at
// the first weekday. The odd labels past the ends are checked above.
TEST(MonthGridTest, EveryMonthShowsConsecutiveDaysFromItsFirstWeekday)
{
    for (GridMonth month = FirstGridMonth;; month = NextGridMonth(month)) {
        const MonthGrid grid = LayOutMonthGrid(month);
        const int first = FirstWeekday(month);
        ASSERT_EQ(first, DayOfWeek(MakePackedDate(month.year, month.month, 1))) << Name(month);
        ASSERT_EQ(grid[first], (GridCell{month.year, month.month, 1})) << Name(month);

        const int from = month == FirstGridMonth ? first : 0;
        const int to = month == LastGridMonth ? first + 30 : GridCellCount - 1;
        for (int cell = from; cell < to; ++cell) {
            PackedDate next = MakePackedDate(grid[cell].year, grid[cell].month, grid[cell].day);
            NextDay(next);
            const GridCell& following = grid[cell + 1];
            ASSERT_EQ(next, MakePackedDate(following.year, following.month, following.day))
                << Name(month) << " cell " << cell;
        }
        if (month == LastGridMonth) break;
    }
}

TEST(MonthGridTest, NeighbouringMonthsStopAtTheEndsOfTheCalendar)
{
    EXPECT_EQ(PreviousGridMonth({2002, 1}), (GridMonth{2001, 12}));
    EXPECT_EQ(NextGridMonth({2001, 12}), (GridMonth{2002, 1}));
    EXPECT_EQ(PreviousGridMonth({2001, 7}), (GridMonth{2001, 6}));
    EXPECT_EQ(NextGridMonth({2001, 7}), (GridMonth{2001, 8}));
    EXPECT_EQ(PreviousGridMonth(FirstGridMonth), FirstGridMonth);
    EXPECT_EQ(NextGridMonth(LastGridMonth), LastGridMonth);
}

}  // namespace
}  // namespace dz
