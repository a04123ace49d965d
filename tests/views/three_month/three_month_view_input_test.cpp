/*
 * Drives the three-month view through its key, tap, double-tap and character handlers, and checks
 * where the grid's cursor and anchor land and which shell commands follow. Each case sets anchor
 * and cursor with the fixture's PutCursor and paints once before sending input. The anchor month
 * is the middle calendar, with its neighbours above and below, so November 2001 shows October,
 * November and December. January 1951 and December 2077 are the calendar's ends, and paging and
 * stepping must stop there.
 */
#include "program/command_ids.h"
#include "views/three_month/three_month_view_fixture.h"

#include <gmock/gmock.h>

namespace dz {
namespace {

using testing::ElementsAre;

class ThreeMonthViewInputTest : public ThreeMonthViewFixture {};

// The anchor used by most cases. PutCursor only needs this date for its month.
constexpr PackedDate kNovember = MakePackedDate(2001, 11, 15);

TEST_F(ThreeMonthViewInputTest, CursorKeysWalkThroughTheThreeCalendars)
{
    struct Case {
        PackedDate from;
        int key;
        KeyModifiers modifiers;
        PackedDate to;
    };
    // Right and Left step one day and cross between calendars, wrapping from 31 December to 1
    // October and back. Up and Down with the first modifier flag set step seven days, so 28
    // November goes to 5 December and 3 October wraps to 26 December.
    const Case cases[] = {
        {MakePackedDate(2001, 10, 31), vk::Right, {}, MakePackedDate(2001, 11, 1)},  // top to middle
        {MakePackedDate(2001, 11, 30), vk::Right, {}, MakePackedDate(2001, 12, 1)},  // middle to bottom
        {MakePackedDate(2001, 12, 31), vk::Right, {}, MakePackedDate(2001, 10, 1)},  // bottom wraps to top
        {MakePackedDate(2001, 10, 1), vk::Left, {}, MakePackedDate(2001, 12, 31)},   // top wraps to bottom
        {MakePackedDate(2001, 12, 1), vk::Left, {}, MakePackedDate(2001, 11, 30)},
        {MakePackedDate(2001, 11, 17), vk::Right, {}, MakePackedDate(2001, 11, 18)},  // Saturday to Sunday
        {MakePackedDate(2001, 11, 18), vk::Left, {true, false}, MakePackedDate(2001, 11, 17)},
        {MakePackedDate(2001, 11, 14), vk::Down, {true, false}, MakePackedDate(2001, 11, 21)},
        {MakePackedDate(2001, 11, 28), vk::Down, {true, false}, MakePackedDate(2001, 12, 5)},  // first Wednesday
        {MakePackedDate(2001, 11, 7), vk::Up, {true, false}, MakePackedDate(2001, 10, 31)},    // last Wednesday
        {MakePackedDate(2001, 10, 3), vk::Up, {true, false}, MakePackedDate(2001, 12, 26)},    // wraps to bottom
        {MakePackedDate(2001, 12, 26), vk::Down, {true, false}, MakePackedDate(2001, 10, 3)},  // wraps to top
    };
    for (const Case& c : cases) {
        // Each case re-anchors the grid, so the anchor check below shows that no step scrolled it.
        PutCursor(kNovember, c.from);
        Paint();
        view3.OnKeyDown(c.key, c.modifiers);
        EXPECT_EQ(program.grid.CursorDate(), c.to) << c.from << " key " << c.key;
        EXPECT_EQ(program.grid.GridAnchor(), (GridMonth{2001, 11})) << c.from;
    }
}

TEST_F(ThreeMonthViewInputTest, TheCalendarsFirstAndLastDaysAreWhereTheCursorStops)
{
    struct Case {
        PackedDate anchor;
        PackedDate from;
        int key;
        PackedDate to;
    };
    // Stepping past 31 December 2077 or before 1 January 1951 leaves the cursor where it was,
    // whether that month is the anchor or a neighbour. The last case checks that an ordinary step
    // still reaches 31 December.
    const Case cases[] = {
        {MakePackedDate(2077, 12, 15), MakePackedDate(2077, 12, 31), vk::Right, MakePackedDate(2077, 12, 31)},
        {MakePackedDate(2077, 11, 15), MakePackedDate(2077, 12, 31), vk::Right, MakePackedDate(2077, 12, 31)},
        {MakePackedDate(1951, 1, 15), MakePackedDate(1951, 1, 1), vk::Left, MakePackedDate(1951, 1, 1)},
        {MakePackedDate(1951, 2, 15), MakePackedDate(1951, 1, 1), vk::Left, MakePackedDate(1951, 1, 1)},
        {MakePackedDate(2077, 12, 15), MakePackedDate(2077, 12, 30), vk::Right, MakePackedDate(2077, 12, 31)},
    };
    for (const Case& c : cases) {
        PutCursor(c.anchor, c.from);
        Paint();
        view3.OnKeyDown(c.key, {});
        EXPECT_EQ(program.grid.CursorDate(), c.to) << c.from << " key " << c.key;
    }
}

TEST_F(ThreeMonthViewInputTest, CtrlUpAndDownPageThreeMonthsWithinTheCalendar)
{
    struct Case {
        PackedDate anchor;
        int key;
        GridMonth to;
    };
    // Paging moves the anchor three months but stops at February 1951 going up and August 2077
    // going down. So 2001-11 goes to 2001-08, but 1951-03 only goes to 1951-02. An anchor already
    // at January 1951 or December 2077 stays put.
    const Case cases[] = {
        {MakePackedDate(2001, 11, 15), vk::Up, {2001, 8}},  {MakePackedDate(2001, 11, 15), vk::Down, {2002, 2}},
        {MakePackedDate(1951, 3, 15), vk::Up, {1951, 2}},   {MakePackedDate(1951, 2, 15), vk::Up, {1951, 2}},
        {MakePackedDate(1951, 1, 15), vk::Up, {1951, 1}},   {MakePackedDate(2077, 6, 15), vk::Down, {2077, 8}},
        {MakePackedDate(2077, 8, 15), vk::Down, {2077, 8}}, {MakePackedDate(2077, 12, 15), vk::Down, {2077, 12}},
    };
    for (const Case& c : cases) {
        PutCursor(c.anchor, c.anchor);
        Paint();
        view3.OnKeyDown(c.key, {false, true});
        EXPECT_EQ(program.grid.GridAnchor(), c.to) << c.anchor;
        // The cursor started on the old anchor's 15th in the middle calendar, and its month
        // follows the new anchor.
        EXPECT_EQ(MonthOf(program.grid.CursorDate()), c.to.month) << c.anchor;
    }
}

TEST_F(ThreeMonthViewInputTest, PagingKeepsTheCursorOnADayOfItsCalendarsMonth)
{
    // 30 September 2001 is in the sixth week row; December 2001's sixth row
    // holds days of January.
    PutCursor(MakePackedDate(2001, 10, 15), MakePackedDate(2001, 9, 30));
    Paint();
    // With an October anchor, the top calendar is September. Paging gives anchor January 2002, so
    // the top calendar becomes December, and the cursor moves to a December day instead of that
    // sixth row's January days.
    view3.OnKeyDown(vk::Down, {false, true});
    EXPECT_EQ(program.grid.GridAnchor(), (GridMonth{2002, 1}));
    EXPECT_EQ(MonthOf(program.grid.CursorDate()), 12);
    // PutCursor stores the row as slot times GridRows plus the week row, so dividing by GridRows
    // gives back the calendar slot.
    EXPECT_EQ(program.grid.cursor.row / GridRows, PreviousMonthSlot);
}

TEST_F(ThreeMonthViewInputTest, TapsPickDaysOfTheCalendarsMonthOnly)
{
    // The pocket screen, and a window whose calendars spread down its height.
    const QSize sizes[] = {{kWidth, kHeight}, {1024, 679}};
    // Both sizes run the same taps, so the day boxes must follow the layout however far the
    // calendars spread.
    for (const QSize size : sizes) {
        SCOPED_TRACE(size.width());
        SetViewSize(size.width(), size.height());
        PutCursor(kNovember, kNovember);
        Paint();
        // November 2001 begins on a Thursday: the bottom calendar's December
        // begins on a Saturday.
        const QPoint december3 = DayPoint(2, 1, 1);
        view3.OnTap(december3.x(), december3.y());
        EXPECT_EQ(program.grid.CursorDate(), MakePackedDate(2001, 12, 3));

        const QPoint leading = DayPoint(1, 0, 0);  // 28 October in November's grid
        view3.OnTap(leading.x(), leading.y());
        // A tap on a day outside its calendar's month leaves the cursor on 3 December.
        EXPECT_EQ(program.grid.CursorDate(), MakePackedDate(2001, 12, 3));

        // Row -1 is the line above the first week row. A tap there neither moves the cursor nor
        // sends a command.
        const QPoint weekdayLine = DayPoint(1, -1, 3);
        view3.OnTap(weekdayLine.x(), weekdayLine.y());
        EXPECT_EQ(program.grid.CursorDate(), MakePackedDate(2001, 12, 3));
        EXPECT_TRUE(shell.commands.empty());
    }
}

TEST_F(ThreeMonthViewInputTest, BelowTheCalendarsJumpAndDoubleTapsOpen)
{
    SetViewHeight(400);
    PutCursor(kNovember, kNovember);
    Paint();
    const ThreeMonthLayout layout = Layout3();
    // 24 small lines plus 2 pixels below the command bar lies past the calendars at this height,
    // and a tap there sends only JumpToDate.
    const int below = kCommandBar + 24 * layout.SmallHeight() + 2;
    view3.OnTap(layout.panelLeft + 5 * layout.calendarCharWidth, below);
    EXPECT_THAT(shell.commands, ElementsAre(cmd::JumpToDate));

    shell.commands.clear();
    // October 2001 begins on a Monday, so week row 1 runs from 7 to 13 October and column 3 is the
    // 10th. The double tap moves the cursor there and switches to the month view.
    const QPoint october10 = DayPoint(0, 1, 3);
    view3.OnDoubleTap(october10.x(), october10.y());
    EXPECT_EQ(program.grid.CursorDate(), MakePackedDate(2001, 10, 10));
    EXPECT_THAT(shell.commands, ElementsAre(cmd::MonthView));

    shell.commands.clear();
    // Three mid-height lines plus 4 pixels below the command bar, at the left edge, falls in list
    // row 2. The double tap selects that row and opens the input screen.
    view3.OnDoubleTap(10, kCommandBar + 3 * layout.list.midHeight + 4);
    EXPECT_EQ(program.listView.SelectedRow, 2);
    EXPECT_THAT(shell.commands, ElementsAre(cmd::Input));
}

TEST_F(ThreeMonthViewInputTest, CharactersActAsInTheScheduleView)
{
    StoreItems({DayViewItem(kDay, "copied", 4, At(8), At(9))});
    PutCursor(kNovember, kDay);
    program.listView.FirstStep = 2 * 8;
    Paint();
    view3.OnCharacter(ch::CtrlC);
    ASSERT_TRUE(clipboard.text.has_value());
    EXPECT_NE(clipboard.text->find(u"表題:copied"), std::u16string::npos);

    // The scripted Ok answers the confirmation, so exactly one delete call reaches the store,
    // carrying the item's serial 4.
    ui.Script({MessageAnswer::Ok});
    view3.OnCommand(ViewCommand::Delete);
    ASSERT_EQ(deleteCalls.size(), 1u);
    EXPECT_EQ(deleteCalls[0].item.Serial, 4u);

    // A plain character goes to the shell as typed text, not as a command, and Escape sends only
    // MonthView.
    view3.OnCharacter(u'x');
    view3.OnCharacter(ch::Escape);
    EXPECT_THAT(shell.commands, ElementsAre(cmd::MonthView));
    EXPECT_EQ(shell.TypedCharacters(), u"x");
}

TEST_F(ThreeMonthViewInputTest, SelectionKeyNamesTheDayOfAnyCalendar)
{
    StoreItems({DayViewItem(MakePackedDate(2001, 10, 10), "october", 6)});
    PutCursor(kNovember, MakePackedDate(2001, 10, 10));
    Paint();
    // The selection key names 10 October and the record's serial 6, even though that day is in the
    // top calendar rather than the anchor's.
    view3.OnKeyDown(vk::Home, {});
    const RecordKey key = view3.SelectionKey();
    EXPECT_EQ(key.keyDate, MakePackedDate(2001, 10, 10));
    EXPECT_EQ(key.serial, 6u);
}

}  // namespace
}  // namespace dz
