/*
 * Tests how the week view answers keys, taps, double taps and typed characters, starting with the
 * cursor on Wednesday 28 November 2001. Each test stores items and opens the ladders at an hour
 * with OpenAt, or draws with Draw. It then sends input through Key, Tap or the week's On handlers.
 * It checks the grid cursor, the view's state (selected row, scroll offsets, row contents),
 * inverted cells, the shell's commands, message boxes, and the recorded store and delete calls.
 * Program and week carry over from one pass of a loop to the next, so looping tests set what they
 * vary at the top of each pass.
 */
#include "views/week/week_view_fixture.h"

#include "program/command_ids.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace dz {
namespace {

using testing::ElementsAre;
using Rows = std::map<int, std::string>;

// Short alias so the case tables read as plain calendar dates.
constexpr PackedDate Date(int year, int month, int day) { return MakePackedDate(year, month, day); }

// Adds two probes: the grid's cursor date, and a tap sent in window coordinates, such as TapPoint
// returns with the command bar included.
class WeekViewInputTest : public WeekViewFixture {
protected:
    PackedDate CursorDate() const { return program.grid.CursorDate(); }
    void Tap(QPoint at) { week.OnTap(at.x(), at.y()); }
};

// The modifiers for a shifted key, used by the week-stepping Up and Down cases.
constexpr KeyModifiers kShift{true, false};

// One key press with its modifiers, so a case can list a sequence of them.
struct KeyStroke {
    int key;
    KeyModifiers modifiers;
};

// Cursor moves from Wednesday 28 November 2001, as key sequences.
TEST_F(WeekViewInputTest, KeysStepDaysAndWeeksAndRebuildTheWeekTheyReach)
{
    // displayMode 0 is the ladder and 1 the list mode; cursor is the expected date after the keys,
    // sunday the expected first date of the week then shown.
    struct Case {
        const char* name;
        int displayMode;
        std::vector<KeyStroke> keys;
        PackedDate cursor;
        PackedDate sunday;
    };
    // Three Rights reach Saturday 1 December, still in the week of 25 November; a fourth reaches
    // Sunday 2 December and the week is rebuilt from there. Four Lefts reach Saturday 24, in the
    // week of 18 November. Shift with Up or Down, and PageUp or PageDown in list mode, move a
    // whole week, so two PageDowns give 12 December.
    const std::vector<Case> cases = {
        {"right to saturday", 0, {{vk::Right, {}}, {vk::Right, {}}, {vk::Right, {}}}, Date(2001, 12, 1), kSunday},
        {"right past saturday",
         0,
         {{vk::Right, {}}, {vk::Right, {}}, {vk::Right, {}}, {vk::Right, {}}},
         Date(2001, 12, 2),
         Date(2001, 12, 2)},
        {"left past sunday",
         0,
         {{vk::Left, {}}, {vk::Left, {}}, {vk::Left, {}}, {vk::Left, {}}},
         Date(2001, 11, 24),
         Date(2001, 11, 18)},
        {"shift down", 0, {{vk::Down, kShift}}, Date(2001, 12, 5), Date(2001, 12, 2)},
        {"shift up", 0, {{vk::Up, kShift}}, Date(2001, 11, 21), Date(2001, 11, 18)},
        {"page up in list mode", 1, {{vk::PageUp, {}}}, Date(2001, 11, 21), Date(2001, 11, 18)},
        {"page down in list mode", 1, {{vk::PageDown, {}}, {vk::PageDown, {}}}, Date(2001, 12, 12), Date(2001, 12, 9)},
    };
    for (const Case& c : cases) {
        // Puts the cursor back on Wednesday, because the previous case's keys moved it.
        program.grid.SetGridPackedDate(kWednesday, ShownRows::Five);
        program.settings.DisplayMode = c.displayMode;
        Draw();
        for (const KeyStroke& stroke : c.keys) Key(stroke.key, stroke.modifiers);
        EXPECT_EQ(CursorDate(), c.cursor) << c.name;
        EXPECT_EQ(State().dates[0], c.sunday) << c.name;
        // The day column drawn inverted must follow the grid cursor's weekday.
        EXPECT_EQ(State().invertedDay, program.grid.cursor.column) << c.name;
    }
}

TEST_F(WeekViewInputTest, HomeAndEndSelectTheFirstAndLastRows)
{
    struct Case {
        int displayMode;
        int key;
        // -1 stands for LastRow(), which depends on the view's height.
        int row;  // -1: the last row
    };
    // In the ladder, End selects the last row and Home the first; in list mode with no items, both
    // keys leave row 0.
    for (const Case& c : {Case{0, vk::End, -1}, Case{0, vk::Home, 0}, Case{1, vk::Home, 0}, Case{1, vk::End, 0}}) {
        program.settings.DisplayMode = c.displayMode;
        OpenAt(2);
        // Home first, so the key under test always starts from row 0.
        Key(vk::Home);
        Key(c.key);
        const int expected = c.row < 0 ? Layout().LastRow() : c.row;
        EXPECT_EQ(State().WeekSelectedRow, expected) << c.displayMode << " " << c.key;
        // Wednesday is screen column 4, because the floating time column takes column 3, left of
        // the cursor day.
        EXPECT_TRUE(CellInverted(4, expected));
    }
}

TEST_F(WeekViewInputTest, DownScrollsTheUntimedItemsThenTheLadderUntilTheLastHour)
{
    // Two rows for untimed items, so Wednesday's three untimed items overflow by one.
    program.settings.TopWeekLine = 2;
    StoreItems({DayViewItem(kWednesday, "a", 1), DayViewItem(kWednesday, "b", 2), DayViewItem(kWednesday, "c", 3)});
    OpenAt(2);
    Key(vk::Home);
    // The first Down moves from row 0 to row 1. The second Down, at the bottom of the untimed
    // rows, scrolls them by one, so row 0 shows the dotted b and row 1 shows c.
    Key(vk::Down);
    EXPECT_EQ(State().WeekSelectedRow, 1);
    Key(vk::Down);
    EXPECT_EQ(State().untimedScroll[3], 1);
    EXPECT_EQ(DayTexts(3), (Rows{{0, "...b"}, {1, "c"}}));
    // Two Ups undo both steps: the scroll first, then the selection.
    Key(vk::Up);
    Key(vk::Up);
    EXPECT_EQ(State().untimedScroll[3], 0);
    EXPECT_EQ(State().WeekSelectedRow, 0);

    Key(vk::End);
    // End, then far more Downs than the ladder has hours, so it scrolls until 23:00 is drawn in
    // Wednesday's column.
    for (int i = 0; i < 40; ++i) Key(vk::Down);
    const int scroll = State().timedScroll[3];
    EXPECT_EQ(State().lastDrawnHour[3], 23);
    // A further Down at that point neither scrolls nor leaves the last row.
    Key(vk::Down);
    EXPECT_EQ(State().timedScroll[3], scroll);
    EXPECT_EQ(State().WeekSelectedRow, Layout().LastRow());
}

TEST_F(WeekViewInputTest, ListModeScrollsTheCursorDayAtItsEdges)
{
    // A header row plus five week rows, numbered 0 to 4, with 2 pixels to spare.
    SetViewHeight(6 * Layout().rowHeight + 2);
    ASSERT_EQ(Layout().LastRow(), 4);
    program.settings.DisplayMode = 1;
    std::vector<ItemRecord> items;
    // Seven untimed items, a to g, more than the five rows can hold.
    for (std::uint32_t serial = 1; serial <= 7; ++serial)
        items.push_back(DayViewItem(kWednesday, std::string(1, static_cast<char>('a' + serial - 1)), serial));
    StoreItems(items);
    Draw();
    Key(vk::Home);
    for (int i = 0; i < 8; ++i) Key(vk::Down);
    EXPECT_EQ(State().WeekSelectedRow, 4);
    // The scroll stops at 3: seven items plus one empty row need 8 rows, and 8 − 5 shown = 3.
    EXPECT_EQ(State().listScroll[3], 3);  // one empty row below the last item
    // Four Ups return to row 0 without scrolling; the fifth Up, at the top edge, scrolls back by
    // one.
    for (int i = 0; i < 4; ++i) Key(vk::Up);
    EXPECT_EQ(State().WeekSelectedRow, 0);
    Key(vk::Up);
    EXPECT_EQ(State().listScroll[3], 2);
    // With the scroll at 2, rows 0 to 4 show items c to g.
    EXPECT_EQ(DayTexts(3), (Rows{{0, "c"}, {1, "d"}, {2, "e"}, {3, "f"}, {4, "g"}}));
}

TEST_F(WeekViewInputTest, WithFixedTimesADayStepRedrawsOnlyTheTimeColumn)
{
    // In both layouts Wednesday is screen column 4 and Thursday column 5, so each pass checks the
    // same cells.
    for (const int weekFloat : {0, 1}) {
        program.settings.WeekFloat = weekFloat;
        program.grid.SetGridPackedDate(kWednesday, ShownRows::Five);
        OpenAt(2);
        Key(vk::Right);
        // Key clears the text log first. A header drawn during the step therefore shows up only
        // when the time column floats and has to move.
        EXPECT_EQ(Headers().empty(), weekFloat == 0) << weekFloat;
        EXPECT_FALSE(CellInverted(4, 1)) << weekFloat;
        EXPECT_TRUE(CellInverted(5, 1)) << weekFloat;
        // Stepping a day keeps the row selected when the ladder opened.
        EXPECT_EQ(State().WeekSelectedRow, 1);
    }
}

TEST_F(WeekViewInputTest, PageDownWithSyncShowsTheSameHoursInEveryColumn)
{
    constexpr PackedDate kMonday = Date(2001, 11, 26);
    // A header row plus nine week rows, numbered 0 to 8.
    SetViewHeight(10 * Layout().rowHeight + 2);
    ASSERT_EQ(Layout().LastRow(), 8);
    // Runs with sync on first. The Monday item is stored only in that pass and is still stored in
    // the second.
    for (const int sync : {1, 0}) {
        program.settings.WeekSync = sync;
        OpenAt(2);
        if (sync == 1) StoreItems({DayViewItem(kMonday, "meet", 1, At(3))});
        // Opens again after storing so the item is drawn. At 3:00 it lands on row 2, because row 1
        // holds 2:00.
        OpenAt(2);
        ASSERT_EQ(DayTexts(1), (Rows{{2, "meet"}})) << sync;
        Key(vk::PageDown);
        // PageDown scrolls Wednesday's ladder by the eight timed rows, from 2 to 10.
        EXPECT_EQ(State().timedScroll[3], 2 + 8) << sync;
        if (sync == 1) {
            // With sync, Monday scrolls too, so its 3:00 item leaves the view, and the list view's
            // first step follows at 2 × 10.
            EXPECT_TRUE(DayTexts(1).empty());
            EXPECT_EQ(State().timedScroll[1], State().timedScroll[3]);
            EXPECT_EQ(program.listView.FirstStep, 2 * 10);
        } else {
            // Without sync, only the cursor day scrolls and Monday keeps its item.
            EXPECT_EQ(DayTexts(1), (Rows{{2, "meet"}}));
        }
        Key(vk::PageUp);
        EXPECT_EQ(State().timedScroll[3], 2) << sync;
        // The second PageUp stops at 0 instead of going to −6; a third, already at the top, moves
        // the selection to row 0.
        Key(vk::PageUp);
        EXPECT_EQ(State().timedScroll[3], 0) << sync;
        Key(vk::PageUp);
        EXPECT_EQ(State().WeekSelectedRow, 0) << sync;
    }
}

TEST_F(WeekViewInputTest, TapsPickTheDayUnderTheFloatingTimeColumn)
{
    OpenAt(2);
    // A tap on the floating time column picks the day it sits beside, here the cursor day.
    Tap(TapPoint(3, 4));  // the time column: Wednesday itself
    EXPECT_EQ(CursorDate(), kWednesday);
    EXPECT_EQ(State().WeekSelectedRow, 4);
    Tap(TapPoint(5, 2));
    EXPECT_EQ(CursorDate(), Date(2001, 11, 29));
    EXPECT_EQ(State().WeekSelectedRow, 2);
    // The cursor moved to Thursday, so the time column moved right to column 4: 4 × 30 + 1.
    EXPECT_EQ(Layout().TimeColumnX(), 4 * 30 + 1);
    Tap(TapPoint(0, 2));
    EXPECT_EQ(CursorDate(), kSunday);
    // A tap in the header row sends JumpToDate and leaves the cursor where it was.
    Tap(QPoint(TapPoint(2, 0).x(), program.screen.CommandBarHeight + 2));  // the header row
    EXPECT_THAT(shell.commands, ElementsAre(cmd::JumpToDate));
    EXPECT_EQ(CursorDate(), kSunday);
    // x = 8 × 30 = 240, just past the eighth column, so the tap changes nothing.
    week.OnTap(8 * 30, TapPoint(2, 2).y());
    EXPECT_EQ(CursorDate(), kSunday);
}

// A full-HD window shows the whole day in half hours on rows spread over its
// height; a tap finds the row where it is drawn.
TEST_F(WeekViewInputTest, InAFullHdWindowATapSelectsTheSpreadRowUnderIt)
{
    SetViewSize(1920, 1059);
    OpenAt(2);
    const WeekLayout layout = Layout();
    ASSERT_TRUE(layout.halfHours);
    // In full HD the rows are spread taller than the small font's line height plus one.
    ASSERT_GT(layout.rowHeight, layout.smallHeight + 1);
    const int row = layout.LastRow() - 1;
    Tap(TapPoint(5, row));  // Thursday
    EXPECT_EQ(CursorDate(), Date(2001, 11, 29));
    EXPECT_EQ(State().WeekSelectedRow, row);
    // Thursday is day 4. The tapped row's time is stored as the remembered step.
    const PackedTime time = State().Row(4, row).time;
    EXPECT_GE(time, At(22));
    EXPECT_EQ(program.listView.RememberedStep, StepIndex(time, true));
}

TEST_F(WeekViewInputTest, WithFixedTimesTheTimeColumnTakesNoTaps)
{
    // In the fixed layout, column 0 is the time column and Sunday is column 1.
    program.settings.WeekFloat = 0;
    OpenAt(2);
    const int invalidations = shell.invalidations;
    Tap(TapPoint(0, 3));
    EXPECT_EQ(CursorDate(), kWednesday);
    // A tap on the fixed time column does not even invalidate the view.
    EXPECT_EQ(shell.invalidations, invalidations);
    Tap(TapPoint(1, 3));
    EXPECT_EQ(CursorDate(), kSunday);
    EXPECT_EQ(State().WeekSelectedRow, 3);
}

TEST_F(WeekViewInputTest, DoubleTapsOpenTheCellButNotTheHeader)
{
    OpenAt(2);
    const QPoint header(TapPoint(5, 0).x(), program.screen.CommandBarHeight + 2);
    // A double tap on the header sends nothing.
    week.OnDoubleTap(header.x(), header.y());
    EXPECT_TRUE(shell.commands.empty());
    const QPoint cell = TapPoint(5, 3);
    week.OnDoubleTap(cell.x(), cell.y());
    // A double tap on a cell first selects that day and row, then sends Input.
    EXPECT_THAT(shell.commands, ElementsAre(cmd::Input));
    EXPECT_EQ(CursorDate(), Date(2001, 11, 29));
    EXPECT_EQ(State().WeekSelectedRow, 3);
}

TEST_F(WeekViewInputTest, TheSelectionKeyIsTheSelectedCellsItem)
{
    StoreItems({DayViewItem(kWednesday, "picked", 7, At(3))});
    OpenAt(2);
    // Down moves from row 1 (2:00) to row 2 (3:00), where the stored item is.
    Key(vk::Down);
    EXPECT_EQ(week.SelectionKey(), (RecordKey{kWednesday, 1, At(3), 7}));
}

TEST_F(WeekViewInputTest, CutAsksInEnglishAndTheDeleteCommandInJapanese)
{
    ItemRecord twoDays = DayViewItem(kWednesday, "trip", 9, At(3));
    // A two-day item, so deleting it brings up the repeat question as well.
    twoDays.ConsecutiveDays = 2;
    StoreItems({twoDays});
    OpenAt(2);
    Key(vk::Down);
    // Ok to the first question, then No to the three-button repeat question, which deletes only
    // this record.
    ui.Script({MessageAnswer::Ok, MessageAnswer::No});
    week.OnCharacter(ch::CtrlX);
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[0].text, u"Delete Highlighted Item?");
    EXPECT_EQ(ui.boxes[0].caption, u"Delete");
    EXPECT_EQ(ui.boxes[1].text, u"Delete All Item?");
    EXPECT_EQ(ui.boxes[1].caption, u"Repeat Delete");
    EXPECT_EQ(ui.boxes[1].buttons, MessageButtons::YesNoCancel);
    ASSERT_EQ(deleteCalls.size(), 1u);
    EXPECT_EQ(deleteCalls[0].occurrences, Occurrences::ThisRecord);
    ASSERT_TRUE(clipboard.text.has_value());
    EXPECT_NE(clipboard.text->find(u"表題:trip"), std::u16string::npos);
    // After the cut, the view clears Wednesday's row 2.
    EXPECT_EQ(State().Row(3, 2).serial, 0u);

    Draw();
    ui.Script({MessageAnswer::Ok, MessageAnswer::Yes});
    // The Delete command asks the same two questions, here in Japanese. Answering Yes to the
    // second deletes every occurrence.
    week.OnCommand(ViewCommand::Delete);
    ASSERT_EQ(ui.boxes.size(), 4u);
    EXPECT_EQ(ui.boxes[2].text, u"選択項目を削除しますか?");
    EXPECT_EQ(ui.boxes[3].caption, u"繰り返し消去");
    ASSERT_EQ(deleteCalls.size(), 2u);
    EXPECT_EQ(deleteCalls[1].occurrences, Occurrences::All);
}

TEST_F(WeekViewInputTest, CopyAndPasteUseTheSelectedCellInBothModes)
{
    StoreItems({DayViewItem(kWednesday, "copied", 4, At(3), At(4))});
    for (const int mode : {0, 1}) {
        program.settings.DisplayMode = mode;
        OpenAt(2);
        // In the ladder, Down selects the 3:00 row; in list mode, Home selects row 0, which holds
        // the only item.
        Key(mode == 0 ? vk::Down : vk::Home);
        week.OnCharacter(ch::CtrlC);
        ASSERT_TRUE(clipboard.text.has_value()) << mode;
        EXPECT_NE(clipboard.text->find(u"表題:copied"), std::u16string::npos);
        week.OnCharacter(ch::CtrlV);
        ASSERT_FALSE(storeCalls.empty());
        EXPECT_EQ(storeCalls.back().item.StartTime, At(3)) << mode;
        EXPECT_EQ(storeCalls.back().item.EndTime, At(4)) << mode;
        EXPECT_EQ(storeCalls.back().item.KeyDate, kWednesday);
        // The pasted copy keeps its date and times but has serial 0.
        EXPECT_EQ(storeCalls.back().item.Serial, 0u);
    }
}

TEST_F(WeekViewInputTest, WhileSavingChangesBeepAndKeysStillMove)
{
    program.runner.SaveInProgress = true;
    OpenAt(2);
    clipboard.text = u"表題:Pasted\r\n";
    // During a save, each of the four editing characters beeps instead of storing, deleting or
    // copying.
    for (const char16_t character : {ch::CtrlC, ch::CtrlV, ch::CtrlX, ch::CtrlZ}) week.OnCharacter(character);
    EXPECT_EQ(ui.beeps.size(), 4u);
    EXPECT_TRUE(storeCalls.empty());
    EXPECT_TRUE(deleteCalls.empty());
    week.OnCharacter(ch::Return);
    week.OnCharacter(u'a');
    EXPECT_TRUE(shell.commands.empty());
    Key(vk::Right);
    EXPECT_EQ(CursorDate(), Date(2001, 11, 29));
    // Clears the flag so it does not carry into later work on the fixture.
    program.runner.SaveInProgress = false;
}

TEST_F(WeekViewInputTest, CharactersOpenTheInputScreenOrTheMonthView)
{
    OpenAt(2);
    week.OnCharacter(ch::Return);
    week.OnCharacter(ch::Escape);
    week.OnCharacter(u'a');
    week.OnCharacter(8);
    // Of the four characters, only the commands Input and then MonthView result, and only the
    // letter reaches the typed text.
    EXPECT_THAT(shell.commands, ElementsAre(cmd::Input, cmd::MonthView));
    EXPECT_EQ(shell.TypedCharacters(), u"a");
}

}  // namespace
}  // namespace dz
