#include "calendar/calendar_grid.h"

#include "fakes/fake_clock.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

namespace dz {
namespace {

CalendarGrid AnchoredOn(int year, int month, GridCursor cursor)
{
    CalendarGrid grid;
    grid.RebuildGrids(year, month);
    grid.cursor = cursor;
    return grid;
}

TEST(CalendarGridTest, RebuildFillsTheSlotsAroundTheAnchor)
{
    CalendarGrid grid;
    grid.RebuildGrids(2001, 11);

    EXPECT_EQ(grid.GridAnchor(), (GridMonth{2001, 11}));
    EXPECT_EQ(grid.FirstCellOffset(), 4);
    const GridMonth slotMonths[GridSlotCount] = {{2001, 11}, {2001, 12}, {2002, 1}, {2002, 2}, {2002, 3}, {2001, 10}};
    for (int slot = 0; slot < GridSlotCount; ++slot) {
        EXPECT_EQ(grid.Grid(slot), LayOutMonthGrid(slotMonths[slot])) << "slot " << slot;
    }
}

TEST(CalendarGridTest, SlotsRepeatTheMonthsAtTheEndsOfTheCalendar)
{
    CalendarGrid grid;
    grid.RebuildGrids(1951, 1);
    EXPECT_EQ(grid.Grid(PreviousMonthSlot), LayOutMonthGrid({1951, 1}));
    EXPECT_EQ(grid.Grid(AnchorSlot), LayOutMonthGrid({1951, 1}));

    grid.RebuildGrids(2077, 10);
    EXPECT_EQ(grid.Grid(1), LayOutMonthGrid({2077, 11}));
    for (int slot = 2; slot <= 4; ++slot) {
        EXPECT_EQ(grid.Grid(slot), LayOutMonthGrid({2077, 12})) << "slot " << slot;
    }
    EXPECT_EQ(grid.Grid(PreviousMonthSlot), LayOutMonthGrid({2077, 9}));
    EXPECT_EQ(grid.FirstCellOffset(), 5);
}

TEST(CalendarGridTest, EveryRebuildLeavesTheCursorToBePaintedAfresh)
{
    CalendarGrid grid;
    grid.previousCursor = GridCursor{3, 2};
    grid.RebuildGrids(2001, 11);
    EXPECT_EQ(grid.previousCursor.column, CursorNotPainted);
}

TEST(CalendarGridTest, SameMonthKeepsTheGridsAndOnlyMovesTheCursor)
{
    CalendarGrid grid;
    grid.SetGridDate(2001, 11, 28, ShownRows::Five);
    grid.previousCursor = GridCursor{3, 4};
    grid.SetGridPackedDate(MakePackedDate(2001, 11, 5), ShownRows::Five);

    EXPECT_EQ(grid.cursor, (GridCursor{1, 1}));
    EXPECT_EQ(grid.previousCursor, (GridCursor{3, 4}));
}

TEST(CalendarGridTest, DatesThatAreNotRealLeaveEverythingAlone)
{
    struct Case {
        int year, month, day;
    };
    // clang-format off
    const Case cases[] = {{2001, 11, 0}, {2001, 11, 31}, {2001, 2, 29}, {2001, 0, 5},
                          {2001, 13, 5}, {1950, 12, 31}, {2078, 1, 1}, {0, 0, 0}};
    // clang-format on
    for (const Case& c : cases) {
        CalendarGrid grid;
        grid.SetGridDate(2001, 11, 28, ShownRows::Five);
        grid.SetGridDate(c.year, c.month, c.day, ShownRows::Five);
        EXPECT_EQ(grid.GridAnchor(), (GridMonth{2001, 11})) << c.year << "/" << c.month << "/" << c.day;
        EXPECT_EQ(grid.CursorDate(), MakePackedDate(2001, 11, 28));
    }
    CalendarGrid grid;
    grid.SetGridDate(2001, 11, 28, ShownRows::Five);
    grid.SetGridPackedDate(0xFFFF, ShownRows::Five);
    EXPECT_EQ(grid.CursorDate(), MakePackedDate(2001, 11, 28));
}

TEST(CalendarGridTest, GoesToTodayFromTheClock)
{
    FakeClock clock;
    clock.now = LocalTime{2004, 2, 29, 23, 59, 59};
    CalendarGrid grid;
    grid.GoToToday(clock, ShownRows::Five);

    EXPECT_EQ(grid.GridAnchor(), (GridMonth{2004, 2}));
    EXPECT_EQ(grid.CursorDate(), MakePackedDate(2004, 2, 29));
    EXPECT_EQ(grid.cursor, (GridCursor{0, 4}));
}

TEST(CalendarGridTest, CursorQueriesReadTheCursorCell)
{
    const CalendarGrid grid = AnchoredOn(2001, 11, GridCursor{1, 0});  // 29 October, leading

    EXPECT_EQ(grid.CursorWeekday(), 1);
    EXPECT_EQ(grid.CursorCellYear(AnchorSlot), 2001);
    EXPECT_EQ(grid.CursorCellMonth(AnchorSlot), 10);
    EXPECT_EQ(grid.CursorCellDay(AnchorSlot), 29);
    EXPECT_EQ(grid.CursorDate(), MakePackedDate(2001, 10, 29));
    EXPECT_EQ(grid.CursorDayOfYear(), 302);
    // The same place in the next month's grid.
    EXPECT_EQ(grid.CursorCell(NextMonthSlot), (GridCell{2001, 11, 26}));
}

TEST(CalendarGridTest, CombinedRowNamesTheSlotOfTheCursorDate)
{
    // Row 8 is row 2 of slot 1 (December 2001), row 32 row 2 of slot 5
    // (October 2001).
    CalendarGrid grid = AnchoredOn(2001, 11, GridCursor{3, 8});
    EXPECT_EQ(grid.CursorDate(), MakePackedDate(2001, 12, 12));
    EXPECT_EQ(grid.CursorCellDay(AnchorSlot), 14);
    EXPECT_EQ(grid.CursorDayOfYear(), 318);

    grid.cursor.row = 32;
    EXPECT_EQ(grid.CursorDate(), MakePackedDate(2001, 10, 17));
}

TEST(CalendarGridTest, ReanchorsOnTheCursorCellOfASlot)
{
    // Row 2, column 3 of the December grid is 12 December.
    CalendarGrid grid = AnchoredOn(2001, 11, GridCursor{3, 2});
    grid.ReanchorOnCursor(NextMonthSlot, ShownRows::Five);
    EXPECT_EQ(grid.GridAnchor(), (GridMonth{2001, 12}));
    EXPECT_EQ(grid.cursor, (GridCursor{3, 2}));
    EXPECT_EQ(grid.CursorDate(), MakePackedDate(2001, 12, 12));

    // A leading day of the anchor grid belongs to the month before.
    grid.cursor = GridCursor{0, 0};
    grid.ReanchorOnCursor(AnchorSlot, ShownRows::Five);
    EXPECT_EQ(grid.GridAnchor(), (GridMonth{2001, 11}));
    EXPECT_EQ(grid.cursor, (GridCursor{0, 4}));
    EXPECT_EQ(grid.CursorDate(), MakePackedDate(2001, 11, 25));
}

using CursorMove = std::function<void(CalendarGrid&)>;

CursorMove Step(CursorStep step, ShownRows shownRows)
{
    return [=](CalendarGrid& grid) { grid.MoveGridCursor(step, shownRows); };
}

CursorMove Page(int direction)
{
    return [=](CalendarGrid& grid) { grid.ChangeGridMonth(direction); };
}

CursorMove JumpTo(int year, int month, int day, ShownRows shownRows)
{
    return [=](CalendarGrid& grid) { grid.SetGridDate(year, month, day, shownRows); };
}

struct MoveCase {
    const char* name;
    GridMonth anchor;
    GridCursor from;
    CursorMove move;
    GridMonth expectedAnchor;
    GridCursor expectedCursor;
    PackedDate expectedDate;
};

class CursorMoveTest : public testing::TestWithParam<MoveCase> {};

TEST_P(CursorMoveTest, LandsOnTheExpectedDay)
{
    const MoveCase& c = GetParam();
    CalendarGrid grid = AnchoredOn(c.anchor.year, c.anchor.month, c.from);
    c.move(grid);

    EXPECT_EQ(grid.GridAnchor(), c.expectedAnchor);
    EXPECT_EQ(grid.cursor, c.expectedCursor);
    EXPECT_EQ(grid.CursorDate(), c.expectedDate);
}

std::string CaseName(const testing::TestParamInfo<MoveCase>& info) { return info.param.name; }

constexpr ShownRows Five = ShownRows::Five;
constexpr ShownRows Six = ShownRows::Six;

// Every jump starts from a grid anchored on March 2001.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Jumps, CursorMoveTest,
    testing::Values(
        MoveCase{"FirstOfAMonth", {2001, 3}, {0, 0}, JumpTo(2001, 11, 1, Five), {2001, 11}, {4, 0},
                 MakePackedDate(2001, 11, 1)},
        MoveCase{"MidMonth", {2001, 3}, {0, 0}, JumpTo(2001, 11, 28, Five), {2001, 11}, {3, 4},
                 MakePackedDate(2001, 11, 28)},
        // 30 December 2001 is cell 35: five-row views show that week as the
        // first row of January.
        MoveCase{"SixthRowInMonthView", {2001, 3}, {0, 0}, JumpTo(2001, 12, 30, Five), {2002, 1}, {0, 0},
                 MakePackedDate(2001, 12, 30)},
        MoveCase{"SixthRowInScheduleView", {2001, 3}, {0, 0}, JumpTo(2001, 12, 30, Six), {2001, 12}, {0, 5},
                 MakePackedDate(2001, 12, 30)},
        // 31 October 2077 is cell 35 too; November 2077 shows it in row 0.
        MoveCase{"SixthRowNearTheEnd", {2001, 3}, {0, 0}, JumpTo(2077, 10, 31, Five), {2077, 11}, {0, 0},
                 MakePackedDate(2077, 10, 31)},
        MoveCase{"FirstDayOfTheCalendar", {2001, 3}, {0, 0}, JumpTo(1951, 1, 1, Five), {1951, 1}, {1, 0},
                 MakePackedDate(1951, 1, 1)},
        MoveCase{"LastDayOfTheCalendar", {2001, 3}, {0, 0}, JumpTo(2077, 12, 31, Five), {2077, 12}, {5, 4},
                 MakePackedDate(2077, 12, 31)}),
    CaseName);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Steps, CursorMoveTest,
    testing::Values(
        MoveCase{"LeftWithinARow", {2001, 11}, {3, 2}, Step(CursorStep::Left, Five), {2001, 11}, {2, 2},
                 MakePackedDate(2001, 11, 13)},
        MoveCase{"RightWithinARow", {2001, 11}, {3, 2}, Step(CursorStep::Right, Five), {2001, 11}, {4, 2},
                 MakePackedDate(2001, 11, 15)},
        MoveCase{"UpWithinTheGrid", {2001, 11}, {3, 2}, Step(CursorStep::Up, Five), {2001, 11}, {3, 1},
                 MakePackedDate(2001, 11, 7)},
        MoveCase{"DownWithinTheGrid", {2001, 11}, {3, 2}, Step(CursorStep::Down, Five), {2001, 11}, {3, 3},
                 MakePackedDate(2001, 11, 21)},
        MoveCase{"LeftWrapsToTheRowAbove", {2001, 11}, {0, 2}, Step(CursorStep::Left, Five), {2001, 11}, {6, 1},
                 MakePackedDate(2001, 11, 10)},
        MoveCase{"RightWrapsToTheRowBelow", {2001, 11}, {6, 2}, Step(CursorStep::Right, Five), {2001, 11}, {0, 3},
                 MakePackedDate(2001, 11, 18)},
        // Row 4 of November holds 25 November .. 1 December, which is row 0
        // of December: the cursor goes one row further, to 5 December.
        MoveCase{"DownFromTheWeekBothMonthsShow", {2001, 11}, {3, 4}, Step(CursorStep::Down, Five), {2001, 12}, {3, 1},
                 MakePackedDate(2001, 12, 5)},
        // December has a sixth row, so January's row 0 is already a week on.
        MoveCase{"DownPastAHiddenSixthRow", {2001, 12}, {3, 4}, Step(CursorStep::Down, Five), {2002, 1}, {3, 0},
                 MakePackedDate(2002, 1, 2)},
        // March 2001 ends on the Saturday of row 4; April starts the next week.
        MoveCase{"DownFromAMonthEndingOnSaturday", {2001, 3}, {3, 4}, Step(CursorStep::Down, Five), {2001, 4}, {3, 0},
                 MakePackedDate(2001, 4, 4)},
        // Mirror of the first case: row 0 of December is row 4 of November.
        MoveCase{"UpToTheWeekBothMonthsShow", {2001, 12}, {3, 0}, Step(CursorStep::Up, Five), {2001, 11}, {3, 3},
                 MakePackedDate(2001, 11, 21)},
        MoveCase{"UpIntoAMonthWithASixthRow", {2002, 1}, {3, 0}, Step(CursorStep::Up, Five), {2001, 12}, {3, 4},
                 MakePackedDate(2001, 12, 26)},
        MoveCase{"LeftWrapsIntoThePreviousMonth", {2002, 1}, {0, 0}, Step(CursorStep::Left, Five), {2001, 12}, {6, 4},
                 MakePackedDate(2001, 12, 29)},
        MoveCase{"RightWrapsIntoTheNextMonth", {2001, 11}, {6, 4}, Step(CursorStep::Right, Five), {2001, 12}, {0, 1},
                 MakePackedDate(2001, 12, 2)},
        // With six rows shown the week step leaves the grid from row 5.
        MoveCase{"DownWithinTheSixthRow", {2001, 12}, {3, 4}, Step(CursorStep::Down, Six), {2001, 12}, {3, 5},
                 MakePackedDate(2002, 1, 2)},
        MoveCase{"DownFromTheSixthRow", {2001, 12}, {0, 5}, Step(CursorStep::Down, Six), {2002, 1}, {0, 1},
                 MakePackedDate(2002, 1, 6)},
        MoveCase{"UpStaysAtTheFirstMonth", {1951, 1}, {3, 0}, Step(CursorStep::Up, Five), {1951, 1}, {3, 0},
                 MakePackedDate(1951, 1, 3)},
        MoveCase{"LeftAtTheFirstMonthOnlyWrapsTheColumn", {1951, 1}, {0, 0}, Step(CursorStep::Left, Five), {1951, 1},
                 {6, 0}, MakePackedDate(1951, 1, 6)},
        MoveCase{"DownStaysAtTheLastMonth", {2077, 12}, {3, 4}, Step(CursorStep::Down, Five), {2077, 12}, {3, 4},
                 MakePackedDate(2077, 12, 29)},
        MoveCase{"RightAtTheLastMonthOnlyWrapsTheColumn", {2077, 12}, {6, 4}, Step(CursorStep::Right, Five),
                 {2077, 12}, {0, 4}, MakePackedDate(2077, 12, 26)},
        // The cells past the ends of the calendar name no day: steps onto
        // them are not taken.
        MoveCase{"LeftStopsAtTheFirstDayOfTheCalendar", {1951, 1}, {1, 0}, Step(CursorStep::Left, Five), {1951, 1},
                 {1, 0}, MakePackedDate(1951, 1, 1)},
        MoveCase{"UpStopsBelowTheLeadingCellOfTheCalendar", {1951, 1}, {0, 1}, Step(CursorStep::Up, Five), {1951, 1},
                 {0, 1}, MakePackedDate(1951, 1, 7)},
        MoveCase{"RightStopsAtTheLastDayOfTheCalendar", {2077, 12}, {5, 4}, Step(CursorStep::Right, Five),
                 {2077, 12}, {5, 4}, MakePackedDate(2077, 12, 31)},
        MoveCase{"DownStopsAboveTheTrailingCellsOfTheCalendar", {2077, 12}, {6, 3}, Step(CursorStep::Down, Five),
                 {2077, 12}, {6, 3}, MakePackedDate(2077, 12, 25)}),
    CaseName);
// clang-format on

// Long walks day by day and week by week, both ways, always land on the
// neighbouring day or week, whatever the shapes of the months passed: in the
// month view, which lets the anchor lag behind the cursor, and in the week and
// schedule views, which re-anchor on the cursor after every step.
TEST(CalendarGridTest, StepsWalkTheCalendarWithoutGapsOrRepeats)
{
    struct View {
        const char* name;
        ShownRows shownRows;
        bool reanchors;
    };
    struct Walk {
        CursorStep step;
        void (*dayStep)(PackedDate&);
        int days;
    };
    const View views[] = {
        {"month", ShownRows::Five, false}, {"week", ShownRows::Five, true}, {"schedule", ShownRows::Six, true}};
    const Walk walks[] = {{CursorStep::Right, NextDay, 1},
                          {CursorStep::Left, PreviousDay, 1},
                          {CursorStep::Down, NextDay, 7},
                          {CursorStep::Up, PreviousDay, 7}};
    for (const View& view : views) {
        for (const Walk& walk : walks) {
            CalendarGrid grid;
            grid.SetGridDate(2003, 6, 15, view.shownRows);
            PackedDate expected = grid.CursorDate();
            for (int i = 0; i < 400; ++i) {
                grid.MoveGridCursor(walk.step, view.shownRows);
                if (view.reanchors) grid.ReanchorOnCursor(AnchorSlot, view.shownRows);
                for (int day = 0; day < walk.days; ++day) walk.dayStep(expected);
                ASSERT_EQ(grid.CursorDate(), expected) << view.name << " view, step " << i;
            }
        }
    }
}

// Paging keeps the cursor's place in the grid and stops at the ends.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Pages, CursorMoveTest,
    testing::Values(
        MoveCase{"PageForward", {2001, 11}, {3, 4}, Page(1), {2001, 12}, {3, 4}, MakePackedDate(2001, 12, 26)},
        MoveCase{"PageBack", {2001, 11}, {3, 4}, Page(-1), {2001, 10}, {3, 4}, MakePackedDate(2001, 10, 31)},
        MoveCase{"PageIntoANewYear", {2001, 12}, {0, 0}, Page(1), {2002, 1}, {0, 0}, MakePackedDate(2001, 12, 30)},
        MoveCase{"PageBackStopsAtTheFirstMonth", {1951, 1}, {3, 2}, Page(-1), {1951, 1}, {3, 2},
                 MakePackedDate(1951, 1, 17)},
        MoveCase{"PageForwardStopsAtTheLastMonth", {2077, 12}, {3, 2}, Page(1), {2077, 12}, {3, 2},
                 MakePackedDate(2077, 12, 15)},
        MoveCase{"PageForwardFromTheFirstMonth", {1951, 1}, {3, 2}, Page(1), {1951, 2}, {3, 2},
                 MakePackedDate(1951, 2, 14)},
        MoveCase{"PageBackFromTheLastMonth", {2077, 12}, {3, 2}, Page(-1), {2077, 11}, {3, 2},
                 MakePackedDate(2077, 11, 17)},
        // A place that lies past the ends in the new month gives way to the
        // nearest day of the calendar.
        MoveCase{"PageIntoTheLastMonthOntoATrailingCell", {2077, 11}, {6, 4}, Page(1), {2077, 12}, {5, 4},
                 MakePackedDate(2077, 12, 31)},
        MoveCase{"PageIntoTheFirstMonthOntoTheLeadingCell", {1951, 2}, {0, 0}, Page(-1), {1951, 1}, {1, 0},
                 MakePackedDate(1951, 1, 1)}),
    CaseName);
// clang-format on

// At the ends of the calendar the slots beyond them repeat a month; the
// repeats hold no day, so no view shows or selects a month twice.
TEST(CalendarGridTest, ASlotThatRepeatsAMonthAtTheEndsHoldsNoDay)
{
    const struct {
        GridMonth anchor;
        std::array<bool, GridSlotCount> holdsDays;
    } cases[] = {
        {{2001, 11}, {true, true, true, true, true, true}},
        {{2077, 10}, {true, true, true, false, false, true}},
        {{2077, 12}, {true, false, false, false, false, true}},
        {{1951, 1}, {true, true, true, true, true, false}},
    };
    for (const auto& c : cases) {
        const CalendarGrid grid = AnchoredOn(c.anchor.year, c.anchor.month, {});
        for (int slot = 0; slot < GridSlotCount; ++slot) {
            // The third row always holds days of the slot's own month.
            EXPECT_EQ(grid.CellInCalendar(slot, 15), c.holdsDays[static_cast<std::size_t>(slot)])
                << c.anchor.year << "/" << c.anchor.month << " slot " << slot;
        }
    }
}

// Grids of neighbouring months start four or five whole weeks apart, so after
// paging the same place never shows the day it showed before, not even among
// the odd labels at the ends of the calendar: the extra row step for a
// repeated day never comes into play.
TEST(CalendarGridTest, PagingNeverFindsTheSameDayUnderTheCursor)
{
    for (GridMonth month = FirstGridMonth;; month = NextGridMonth(month)) {
        for (const int direction : {1, -1}) {
            for (int cell = 0; cell < 5 * GridColumns; ++cell) {
                const GridCursor from{cell % GridColumns, cell / GridColumns};
                CalendarGrid grid = AnchoredOn(month.year, month.month, from);
                const GridCell before = grid.CursorCell(AnchorSlot);
                grid.ChangeGridMonth(direction);
                // Places past the ends of the calendar are checked above.
                if (!grid.CellInCalendar(AnchorSlot, cell)) continue;
                ASSERT_EQ(grid.cursor, from);
                if (grid.GridAnchor() == month) continue;
                const GridCell& after = grid.CursorCell(AnchorSlot);
                ASSERT_FALSE(after.month == before.month && after.day == before.day)
                    << month.year << "/" << month.month << " cell " << cell;
            }
        }
        if (month == LastGridMonth) break;
    }
}

}  // namespace
}  // namespace dz
