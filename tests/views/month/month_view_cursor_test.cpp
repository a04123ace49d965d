/*
 * Checks how the month view moves and draws its cursor through arrow and page keys, Shift or
 * Control with Up and Down, single taps and double taps. Each move is compared pixel for pixel
 * with a fresh full paint at the new cursor. The text log shows whether the whole grid was redrawn
 * or only the cursor cells changed. BackColor and GrayColor are set to distinct values, so the XOR
 * that inverts a cell shows which of the two brushes it used.
 */
#include "program/command_ids.h"
#include "views/month/month_view_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace dz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Given to the view as BackColor; empty weekday cells show it and uncoloured cells invert through
// it.
constexpr ColorRef kCursorBack = 0xF0F0F0;
constexpr ColorRef kGray = 0x808080;

class MonthViewCursorTest : public MonthViewFixture {
protected:
    MonthViewCursorTest()
    {
        program.settings.BackColor = static_cast<std::int32_t>(kCursorBack);
        program.settings.GrayColor = static_cast<std::int32_t>(kGray);
    }

    // Runs after the constructor has set the colours, so the items paint with them. 14 November
    // gets category 5, 20 November category 1 (gray) and 15 November no colour.
    void SetUp() override
    {
        StoreItems({Colored(MonthItem(November(14), "green"), 5), MonthItem(November(15), "plain"),
                    Colored(MonthItem(November(20), "gray"), 1)});
    }

    // The picture a full paint gives with the cursor on that cell.
    QImage FullPaintWithCursorAt(GridCursor at)
    {
        program.grid.cursor = at;
        view.Paint();
        // Copied because the next paint draws over the same back buffer.
        return Buffer().Image().copy();
    }

    // A tap in the middle of the day's cell, in client coordinates.
    void TapOn(PackedDate date)
    {
        const GridCursor at = CellOf(date);
        const QPoint middle = Cell(at.row, at.column).center();
        // OnTap takes window coordinates, so the command bar height is added to the cell's y.
        view.OnTap(middle.x(), middle.y() + kCommandBar);
    }
};

TEST_F(MonthViewCursorTest, MovingTheCursorLeavesThePictureAFullPaintWouldGive)
{
    const std::vector<std::pair<PackedDate, int>> moves = {
        {November(14), vk::Right},  // coloured to uncoloured
        {November(15), vk::Left},   // uncoloured to coloured
        {November(17), vk::Left},   // tinted Saturday to an empty Friday
        {November(13), vk::Down},   // empty to gray
        {November(27), vk::Up},     // from an empty cell up to gray
    };
    // Each step paints first, so the key acts on a grid drawn with the cursor at from. Whatever
    // the key then redraws must match a full paint at the new cursor.
    for (const auto& [from, key] : moves) {
        program.grid.cursor = CellOf(from);
        view.Paint();
        view.OnKeyDown(key, {});
        const QImage moved = Buffer().Image().copy();
        EXPECT_TRUE(moved == FullPaintWithCursorAt(program.grid.cursor)) << from << " key " << key;
    }
}

TEST_F(MonthViewCursorTest, AColouredCellInvertsThroughTheGrayBrushAnyOtherThroughTheBackground)
{
    struct Case {
        int day;
        ColorRef shown;
        ColorRef inverted;
    };
    // The inverted colour is the shown colour XOR the brush. A category 1 cell shows the gray
    // brush itself and turns black (kGray ^ kGray = 0), and so does an empty cell inverted through
    // the background.
    const std::vector<Case> cases = {
        {14, kLightGreen, kLightGreen ^ kGray},  // category 5
        {20, kGray, kGray ^ kGray},              // category 1
        {15, kWhite, kWhite ^ kCursorBack},            // an item without colour
        {13, kCursorBack, kCursorBack ^ kCursorBack},              // no item
        {17, kLightBlue, kLightBlue ^ kCursorBack},    // a tinted Saturday
    };
    view.Paint();
    for (const Case& c : cases) {
        const PackedDate date = November(c.day);
        EXPECT_EQ(CellColor(date), c.shown) << c.day;
        TapOn(date);
        EXPECT_EQ(CellColor(date), c.inverted) << c.day;
        // Tapping 1 November moves the cursor away, and the cell must get back its own colour.
        TapOn(November(1));
        EXPECT_EQ(CellColor(date), c.shown) << c.day;
    }
}

struct KeyCase {
    const char* name;
    PackedDate from;
    int key;
    KeyModifiers modifiers;
    PackedDate to;
    GridMonth anchor;
};

TEST_F(MonthViewCursorTest, KeysStepByDayAndWeekAndPageByMonthRepaintingAllOnlyForANewMonth)
{
    const KeyModifiers none{};
    const KeyModifiers shift{true, false};
    const KeyModifiers control{false, true};
    // Paging keeps the cell and changes the month. 14 November sits at column 3, row 2; that cell
    // is 12 December in December 2001 and 17 October in October 2001. Up from 1 November (column
    // 4, row 0) lands a week earlier on 25 October and anchors October. Left onto 31 October stays
    // in November's grid. At the ends of the calendar the keys leave the cursor where it was.
    const std::vector<KeyCase> cases = {
        {"right", November(14), vk::Right, none, November(15), {2001, 11}},
        {"left", November(14), vk::Left, none, November(13), {2001, 11}},
        {"up", November(14), vk::Up, none, November(7), {2001, 11}},
        {"down", November(14), vk::Down, none, November(21), {2001, 11}},
        {"left from a Sunday", November(4), vk::Left, none, November(3), {2001, 11}},
        {"left onto a leading day", November(1), vk::Left, none, MakePackedDate(2001, 10, 31), {2001, 11}},
        {"page down", November(14), vk::PageDown, none, MakePackedDate(2001, 12, 12), {2001, 12}},
        {"shift down", November(14), vk::Down, shift, MakePackedDate(2001, 12, 12), {2001, 12}},
        {"ctrl down", November(14), vk::Down, control, MakePackedDate(2001, 12, 12), {2001, 12}},
        {"page up", November(14), vk::PageUp, none, MakePackedDate(2001, 10, 17), {2001, 10}},
        {"shift up", November(14), vk::Up, shift, MakePackedDate(2001, 10, 17), {2001, 10}},
        {"ctrl up", November(14), vk::Up, control, MakePackedDate(2001, 10, 17), {2001, 10}},
        {"up from the first row", November(1), vk::Up, none, MakePackedDate(2001, 10, 25), {2001, 10}},
        {"down into a sixth row",
         MakePackedDate(2001, 12, 23),
         vk::Down,
         none,
         MakePackedDate(2001, 12, 30),
         {2002, 1}},
        {"page up at the start", MakePackedDate(1951, 1, 10), vk::PageUp, none, MakePackedDate(1951, 1, 10), {1951, 1}},
        {"page down at the end",
         MakePackedDate(2077, 12, 10),
         vk::PageDown,
         none,
         MakePackedDate(2077, 12, 10),
         {2077, 12}},
        {"up at the start", MakePackedDate(1951, 1, 3), vk::Up, none, MakePackedDate(1951, 1, 3), {1951, 1}},
    };
    for (const KeyCase& c : cases) {
        program.grid.SetGridPackedDate(c.from, ShownRows::Five);
        const GridMonth before = program.grid.GridAnchor();
        view.Paint();
        Buffer().ClearTextLog();
        // Reset so each key's effect can be counted; even a key refused at the calendar's ends
        // must invalidate once.
        shell.invalidations = 0;

        view.OnKeyDown(c.key, c.modifiers);

        EXPECT_EQ(program.grid.CursorDate(), c.to) << c.name;
        EXPECT_EQ(program.grid.GridAnchor(), c.anchor) << c.name;
        EXPECT_EQ(shell.invalidations, 1) << c.name;
        const bool repainted = !Buffer().TextLog().empty();
        // Text is logged only by a full repaint, which the key does just when the anchor month
        // changes. A move within the month redraws the cursor cells without logging text.
        EXPECT_EQ(repainted, c.anchor != before) << c.name;
        EXPECT_TRUE(Buffer().Image() == FullPaintWithCursorAt(program.grid.cursor)) << c.name;
    }
}

TEST_F(MonthViewCursorTest, TheDownStepIntoDecembersSixthRowShowsJanuaryWithTheCursorAWeekLater)
{
    program.grid.SetGridDate(2001, 12, 23, ShownRows::Five);
    view.Paint();
    Buffer().ClearTextLog();

    // 23 December 2001 is column 0 of row 4. A week later, 30 December, would need a sixth row, so
    // the grid moves to January 2002, whose first row begins on 30 December.
    view.OnKeyDown(vk::Down, {});

    EXPECT_EQ(program.grid.GridAnchor(), (GridMonth{2002, 1}));
    EXPECT_EQ(program.grid.cursor, (GridCursor{0, 0}));
    EXPECT_EQ(program.grid.CursorDate(), MakePackedDate(2001, 12, 30));
    EXPECT_TRUE(LogHas("January 2002 (2002 / 1)"));
    EXPECT_TRUE(LogHas("30"));
}

TEST_F(MonthViewCursorTest, OtherKeysAreLeftAlone)
{
    view.Paint();
    Buffer().ClearTextLog();
    const QImage before = Buffer().Image().copy();
    // {true, true} is Shift and Control together; with or without them, none of these keys moves
    // the cursor, invalidates or draws.
    for (const int key : {vk::Home, vk::End, vk::Return, vk::Space, vk::Delete, vk::ButtonA}) {
        view.OnKeyDown(key, {});
        view.OnKeyDown(key, {true, true});
    }
    EXPECT_EQ(program.grid.CursorDate(), November(1));
    EXPECT_EQ(shell.invalidations, 0);
    EXPECT_THAT(Buffer().TextLog(), IsEmpty());
    EXPECT_TRUE(Buffer().Image() == before);
}

TEST_F(MonthViewCursorTest, TapsAboveTheGridOrOnTheLeftEdgeOpenTheJumpToDateDialog)
{
    view.Paint();
    const MonthLayout layout = Layout();
    const int gridTop = kCommandBar + layout.gridTop;
    // y = gridTop still counts as above the cells, and x = 0 as the left edge, whatever the row.
    const std::vector<QPoint> taps = {
        {100, kCommandBar + 1},  // the title
        {100, gridTop - 5},      // the weekday names
        {kWidth - 1, gridTop},   // the last pixel row above the cells
        {0, gridTop + 30},       // the leftmost column
        {0, kCommandBar + kHeight - 1},
    };
    for (const QPoint& tap : taps) {
        shell.commands.clear();
        view.OnTap(tap.x(), tap.y());
        EXPECT_THAT(shell.commands, ElementsAre(cmd::JumpToDate)) << tap.x() << "," << tap.y();
    }
    EXPECT_EQ(program.grid.CursorDate(), November(1));
    EXPECT_EQ(shell.invalidations, 0);
}

TEST_F(MonthViewCursorTest, ATapOnADaySelectsItsCell)
{
    const MonthLayout layout = Layout();
    const int gridTop = kCommandBar + layout.gridTop;
    const int cw = layout.cellWidth;
    const int ch = layout.cellHeight;
    struct Case {
        QPoint tap;
        GridCursor cell;
    };
    // Cells start one pixel past their lines: x = cw is still column 0 and x = cw + 1 column 1; y
    // = gridTop + ch - 1 is still row 0 and y = gridTop + ch row 1. A tap right of the last column
    // line counts as column 6.
    const std::vector<Case> cases = {
        {{1, gridTop + 1}, {0, 0}},
        {{cw, gridTop + ch - 1}, {0, 0}},
        {{cw + 1, gridTop + ch}, {1, 1}},
        {{3 * cw + 5, gridTop + 2 * ch + 5}, {3, 2}},
        {{kWidth - 1, kCommandBar + kHeight - 1}, {6, 4}},  // the lower-right cell
        {{kWidth - 1, gridTop + 1}, {6, 0}},                // right of the last column line
    };
    view.Paint();
    for (const Case& c : cases) {
        shell.invalidations = 0;
        view.OnTap(c.tap.x(), c.tap.y());
        EXPECT_EQ(program.grid.cursor, c.cell) << c.tap.x() << "," << c.tap.y();
        // Each tap invalidates exactly once and leaves the picture a full paint at that cell
        // gives.
        EXPECT_EQ(shell.invalidations, 1);
        EXPECT_TRUE(Buffer().Image() == FullPaintWithCursorAt(c.cell)) << c.tap.x() << "," << c.tap.y();
    }
    EXPECT_THAT(shell.commands, IsEmpty());
}

TEST_F(MonthViewCursorTest, ADoubleTapOnADaySelectsItAndOpensItInTheScheduleView)
{
    const MonthLayout layout = Layout();
    const int gridTop = kCommandBar + layout.gridTop;
    view.Paint();

    // Column 2, row 3; the double tap selects the cell as a tap does, invalidating once, and then
    // asks for the schedule view.
    view.OnDoubleTap(2 * layout.cellWidth + 3, gridTop + 3 * layout.cellHeight + 3);

    EXPECT_EQ(program.grid.cursor, (GridCursor{2, 3}));
    EXPECT_THAT(shell.commands, ElementsAre(cmd::ScheduleView));
    EXPECT_EQ(shell.invalidations, 1);
}

TEST_F(MonthViewCursorTest, ADoubleTapAboveTheGridOrOnTheLeftEdgeDoesNothing)
{
    const int gridTop = kCommandBar + Layout().gridTop;
    view.Paint();

    // Unlike single taps there, these open no jump-to-date dialog and leave the cursor alone.
    view.OnDoubleTap(100, kCommandBar + 2);
    view.OnDoubleTap(100, gridTop);
    view.OnDoubleTap(0, gridTop + 40);

    EXPECT_EQ(program.grid.CursorDate(), November(1));
    EXPECT_THAT(shell.entries, IsEmpty());
    EXPECT_THAT(shell.commands, IsEmpty());
    EXPECT_EQ(shell.invalidations, 0);
}

}  // namespace
}  // namespace dz
