/*
 * Tests how the schedule view answers keys, typed characters, clipboard shortcuts and taps. Each
 * test stores items or sets list fields on `program`, paints through `Draw`, drives `day`, then
 * reads back the list state (`TimedScroll`, `ListScroll`, `SelectedRow`, `RowTable`), the painted
 * pixels and text, and what the fixture's recording shell, message boxes, clipboard and store or
 * delete callbacks saw. Most tests paint before sending input so that the row table the keys act
 * on has been laid out. Deletes and stores only reach the fixture's recorders, so nothing is
 * written to the schedule.
 */
#include "views/schedule/schedule_view_fixture.h"

#include "program/command_ids.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace dz {
namespace {

using testing::ElementsAre;

class ScheduleViewInputTest : public ScheduleViewFixture {
protected:
    // Moves the grid to the date with six rows shown and repaints, so the list and calendars show
    // that day before a key or tap; the table-driven tests call it again to reset between cases.
    void OpenOn(PackedDate date)
    {
        program.grid.SetGridPackedDate(date, ShownRows::Six);
        Draw();
    }

    // The cursor date of the grid is the day the list shows.
    PackedDate CursorDate() const { return program.grid.CursorDate(); }
};

constexpr PackedDate Date(int year, int month, int day) { return MakePackedDate(year, month, day); }

// A FirstStep of 2 * 5 is painted as a TimedScroll of 5, with the selection below the top row.
TEST_F(ScheduleViewInputTest, PageUpScrollsBackToTheTopThenSelectsTheFirstRow)
{
    program.listView.FirstStep = 2 * 5;
    Draw();
    ASSERT_EQ(program.listView.TimedScroll, 5);
    const int selected = program.listView.SelectedRow;
    ASSERT_GT(selected, 0);

    // The first PageUp only scrolls the hour ladder to 0:00 and keeps the selected row index. The
    // second one moves the selection to row 0. The two invalidations are one for each key.
    Key(vk::PageUp);
    EXPECT_EQ(program.listView.TimedScroll, 0);
    EXPECT_EQ(RowLines().front(), " 0:00");
    EXPECT_EQ(program.listView.SelectedRow, selected);

    Key(vk::PageUp);
    EXPECT_EQ(program.listView.SelectedRow, 0);
    EXPECT_EQ(InvertedRow(), 0);
    EXPECT_EQ(shell.invalidations, 2);
}

// The default paint opens the ladder at 8:00. PageDown clamps the scroll at 24 - rowCount, so with
// 10 rows it stops at 14 and the last row reads 23:00.
TEST_F(ScheduleViewInputTest, PageDownStopsWhenTheLastHourIsInView)
{
    Draw();
    const int rows = DayLayout().rowCount;
    ASSERT_EQ(program.listView.TimedScroll, 8);
    Key(vk::PageDown);
    EXPECT_EQ(program.listView.TimedScroll, 24 - rows);
    Key(vk::PageDown);
    EXPECT_EQ(program.listView.TimedScroll, 24 - rows);
    EXPECT_EQ(RowLines().back(), "23:00");
}

// At row 0 with a scroll of 0, Up has nowhere to go. At the last row, Down scrolls the ladder by
// one hour instead of moving the selection, until the last row holds 23:00.
TEST_F(ScheduleViewInputTest, UpAndDownStopAtTheEndsOfTheDay)
{
    program.listView.FirstStep = 0;
    Draw();
    Key(vk::Home);
    Key(vk::Up);
    EXPECT_EQ(program.listView.SelectedRow, 0);
    EXPECT_EQ(program.listView.TimedScroll, 0);
    EXPECT_EQ(InvertedRow(), 0);

    const int last = DayLayout().rowCount - 1;
    Key(vk::End);
    EXPECT_EQ(program.listView.SelectedRow, last);
    Key(vk::Down);
    EXPECT_EQ(program.listView.TimedScroll, 1);
    EXPECT_EQ(program.listView.SelectedRow, last);
    for (int i = 0; i < 30; ++i) Key(vk::Down);
    EXPECT_EQ(program.listView.RowTable[static_cast<std::size_t>(last)].time, At(23));
    EXPECT_EQ(program.listView.SelectedRow, last);
    EXPECT_EQ(InvertedRow(), last);

    // The first timed row scrolls the ladder back before the selection moves.
    Key(vk::Home);
    const int scrolled = program.listView.TimedScroll;
    Key(vk::Up);
    EXPECT_EQ(program.listView.TimedScroll, scrolled - 1);
    EXPECT_EQ(program.listView.SelectedRow, 0);
}

// DisplayMode 1 is list mode. It has rowCount + 2 items on the hours from 6:00, so the 8:00 item
// is index 2.
TEST_F(ScheduleViewInputTest, ListModeScrollsItsItemsAtTheEdges)
{
    program.settings.DisplayMode = 1;
    std::vector<ItemRecord> items;
    const int rows = DayLayout().rowCount;
    for (int i = 0; i < rows + 2; ++i)
        items.push_back(DayViewItem(kDay, "item " + std::to_string(i), static_cast<std::uint32_t>(i + 1), At(6 + i)));
    StoreItems(items);
    Draw();
    EXPECT_EQ(program.listView.SelectedRow, 2);  // the 8:00 item, where the day opens
    Key(vk::Home);
    // End is checked to do nothing here, so the selection Home set stays at 0.
    Key(vk::End);  // nothing in list mode
    EXPECT_EQ(program.listView.SelectedRow, 0);
    // Down scrolls on until an empty row follows the last item.
    for (int i = 0; i < rows + 5; ++i) Key(vk::Down);
    // Items plus one trailing empty row make rowCount + 3 lines, so the last window starts at 3.
    EXPECT_EQ(program.listView.ListScroll, 3);
    EXPECT_EQ(program.listView.SelectedRow, rows - 1);
    for (int i = 0; i < rows + 5; ++i) Key(vk::Up);
    EXPECT_EQ(program.listView.ListScroll, 0);
    EXPECT_EQ(program.listView.SelectedRow, 0);
    // PageDown leaves the list scroll alone in list mode.
    Key(vk::PageDown);
    EXPECT_EQ(program.listView.ListScroll, 0);
}

// Plain Left and Right step one day, Shift with Up or Down steps 7 days, and Control with Up or
// Down steps 28 days. For example, 30 December + 28 gives 27 January. A step that would leave
// 1951-01-01 to 2077-12-31 keeps the date, as with 28 December 2077 + 7.
TEST_F(ScheduleViewInputTest, DaysWeeksAndMonthsStepAcrossTheYear)
{
    struct Case {
        PackedDate from;
        int key;
        KeyModifiers modifiers;
        PackedDate to;
    };
    const std::vector<Case> cases = {
        {Date(2001, 12, 31), vk::Right, {}, Date(2002, 1, 1)},
        {Date(2002, 1, 1), vk::Left, {}, Date(2001, 12, 31)},
        {Date(2001, 12, 29), vk::Right, {}, Date(2001, 12, 30)},  // Saturday to Sunday: the sixth row
        {Date(2001, 12, 31), vk::Down, {.shift = true}, Date(2002, 1, 7)},
        {Date(2002, 1, 3), vk::Up, {.shift = true}, Date(2001, 12, 27)},
        {Date(2001, 12, 30), vk::Down, {.control = true}, Date(2002, 1, 27)},
        {Date(2002, 1, 1), vk::Up, {.control = true}, Date(2001, 12, 4)},
        {Date(2001, 11, 28), vk::Down, {.control = true}, Date(2001, 12, 26)},
        {Date(1951, 1, 10), vk::Up, {.control = true}, Date(1951, 1, 10)},
        {Date(2077, 12, 10), vk::Down, {.control = true}, Date(2077, 12, 10)},
        {Date(1951, 1, 1), vk::Up, {.shift = true}, Date(1951, 1, 1)},
        {Date(1951, 1, 1), vk::Left, {}, Date(1951, 1, 1)},
        {Date(2077, 12, 31), vk::Right, {}, Date(2077, 12, 31)},
        {Date(2077, 12, 31), vk::Down, {.shift = true}, Date(2077, 12, 31)},
        {Date(2077, 12, 28), vk::Down, {.shift = true}, Date(2077, 12, 28)},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh paint on its own date.
        OpenOn(c.from);
        day.OnKeyDown(c.key, c.modifiers);
        EXPECT_EQ(CursorDate(), c.to) << c.from << " key " << c.key;
        // The grid anchor follows the cursor into the new month, even across the year.
        EXPECT_EQ(program.grid.GridAnchor().month, MonthOf(c.to)) << c.from << " key " << c.key;
    }
}

// Stepping right paints the next day's item. The calendar mark colour leaves the Wednesday 28
// November box (3, 4) and appears in the Thursday box (4, 4) of the same week row.
TEST_F(ScheduleViewInputTest, SteppingADayRedrawsTheListAndMovesTheCalendarMark)
{
    StoreItems({DayViewItem(kDay + 1, "tomorrow", 1, At(9))});
    OpenOn(kDay);
    const QRect today = CalendarCursorBox(DayLayout(), 3, 4);
    const ColorRef marked = Buffer().PixelAt(today.left() + 1, today.top() + 1);
    Key(vk::Right);
    EXPECT_TRUE(LogHas(QStringLiteral("tomorrow")));
    EXPECT_NE(Buffer().PixelAt(today.left() + 1, today.top() + 1), marked);
    const QRect next = CalendarCursorBox(DayLayout(), 4, 4);
    EXPECT_EQ(Buffer().PixelAt(next.left() + 1, next.top() + 1), marked);
}

// Starting a day early and running two days makes the item span kDay, so Cut asks twice. No
// deletes only this day's record, keyed on kDay. Yes deletes all of them, keyed on the first day.
// Cancel deletes nothing, yet the item has already been copied.
TEST_F(ScheduleViewInputTest, CutOfARepeatingItemAsksAndNoDeletesOnlyThatDay)
{
    ItemRecord camp = DayViewItem(kDay, "camp", 7, At(9), At(10));
    camp.ItemDate = kDay - 1;
    camp.ConsecutiveDays = 2;
    StoreItems({camp});
    program.listView.FirstStep = 2 * 9;
    Draw();
    ASSERT_EQ(program.listView.RowTable[0].serial, 7u);
    Key(vk::Home);

    struct Case {
        MessageAnswer answer;
        std::size_t deletes;
        Occurrences occurrences;
        PackedDate keyDate;
    };
    for (const Case& c : {Case{MessageAnswer::No, 1, Occurrences::ThisRecord, kDay},
                          Case{MessageAnswer::Yes, 1, Occurrences::All, kDay - 1},
                          Case{MessageAnswer::Cancel, 0, Occurrences::All, 0}}) {
        deleteCalls.clear();
        ui.boxes.clear();
        clipboard.text.reset();
        // A successful delete zeroes the row's serial, so each case puts the item back on the row.
        program.listView.RowTable[0].serial = 7;
        // Ok answers the delete confirmation; the case's answer goes to the repeat question.
        ui.Script({MessageAnswer::Ok, c.answer});
        day.OnCharacter(ch::CtrlX);
        ASSERT_EQ(ui.boxes.size(), 2u);
        EXPECT_EQ(ui.boxes[0].text, u"選択項目を削除しますか?");
        EXPECT_EQ(ui.boxes[0].caption, u"削除");
        EXPECT_EQ(ui.boxes[1].text, u"全て削除しても良いですか?");
        EXPECT_EQ(ui.boxes[1].caption, u"繰り返し消去");
        EXPECT_EQ(ui.boxes[1].buttons, MessageButtons::YesNoCancel);
        ASSERT_TRUE(clipboard.text.has_value());
        EXPECT_NE(clipboard.text->find(u"表題:camp"), std::u16string::npos);
        ASSERT_EQ(deleteCalls.size(), c.deletes);
        if (c.deletes == 0) continue;
        EXPECT_EQ(deleteCalls[0].occurrences, c.occurrences);
        EXPECT_EQ(deleteCalls[0].item.KeyDate, c.keyDate);
        EXPECT_EQ(deleteCalls[0].item.Serial, 7u);
        EXPECT_EQ(program.listView.RowTable[0].serial, 0u);
    }
}

// With both confirmations off, Cut shows no box and deletes every occurrence.
TEST_F(ScheduleViewInputTest, CutWithoutConfirmationsDeletesAllAndAnEmptyRowNothing)
{
    program.settings.DelConfirm = 0;
    program.settings.MultiConfirm = 0;
    StoreItems({DayViewItem(kDay, "single", 3, At(9))});
    program.listView.FirstStep = 2 * 9;
    Draw();
    Key(vk::Home);
    day.OnCharacter(ch::CtrlX);
    EXPECT_TRUE(ui.boxes.empty());
    ASSERT_EQ(deleteCalls.size(), 1u);
    EXPECT_EQ(deleteCalls[0].occurrences, Occurrences::All);

    Key(vk::Down);                    // the 10:00 step row
    clipboard.SetText(u"left over");  // what the last copy put there
    // Cut on a row without an item deletes nothing and empties the clipboard rather than keeping
    // the older text.
    day.OnCharacter(ch::CtrlX);
    EXPECT_EQ(deleteCalls.size(), 1u);
    EXPECT_FALSE(clipboard.text.has_value());
}

// Delete asks once and, unlike Cut, does not touch the clipboard.
TEST_F(ScheduleViewInputTest, TheDeleteCommandAsksAndLeavesTheClipboard)
{
    StoreItems({DayViewItem(kDay, "gone", 5, At(8))});
    Draw();
    clipboard.text = u"kept";
    ui.Script({MessageAnswer::Ok});
    day.OnCommand(ViewCommand::Delete);
    ASSERT_EQ(deleteCalls.size(), 1u);
    EXPECT_EQ(deleteCalls[0].item.Serial, 5u);
    EXPECT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(clipboard.text, u"kept");

    // The delete cleared the row, so a second Delete neither asks nor calls.
    day.OnCommand(ViewCommand::Delete);  // the row is empty now
    EXPECT_EQ(deleteCalls.size(), 1u);
    EXPECT_EQ(ui.boxes.size(), 1u);

    // Refills the row so that Cancel, not an empty row, is what stops this delete.
    program.listView.RowTable[static_cast<std::size_t>(program.listView.SelectedRow)].serial = 5;
    ui.Script({MessageAnswer::Cancel});
    day.OnCommand(ViewCommand::Delete);
    EXPECT_EQ(deleteCalls.size(), 1u);
}

TEST_F(ScheduleViewInputTest, CopyPutsTheSelectedItemOnTheClipboard)
{
    StoreItems({DayViewItem(kDay, "copied", 4, At(8), At(9))});
    Draw();
    day.OnCharacter(ch::CtrlC);
    ASSERT_TRUE(clipboard.text.has_value());
    EXPECT_NE(clipboard.text->find(u"表題:copied"), std::u16string::npos);

    // Copy on a row without an item empties the clipboard.
    Key(vk::Down);
    day.OnCharacter(ch::CtrlC);
    EXPECT_FALSE(clipboard.text.has_value());
}

// The clipboard item runs 14:30 to 15:45, a length of 1:15. Pasted at the selected 10:00 row it
// becomes 10:00 to 11:15 on the shown day, as a new record with serial 0.
TEST_F(ScheduleViewInputTest, PasteStartsTheItemAtTheSelectedRowKeepingItsLength)
{
    Draw();
    Key(vk::Down);
    Key(vk::Down);  // 10:00
    clipboard.text = u"表題:Pasted\r\n開始:14:30\r\n終了:15:45\r\n";
    day.OnCharacter(ch::CtrlV);
    ASSERT_EQ(storeCalls.size(), 1u);
    const ItemRecord& item = storeCalls[0].item;
    EXPECT_EQ(item.KeyDate, kDay);
    EXPECT_EQ(item.ItemDate, kDay);
    EXPECT_EQ(item.StartTime, At(10));
    EXPECT_EQ(item.EndTime, At(11, 15));
    EXPECT_EQ(item.Serial, 0u);
    EXPECT_TRUE(storeCalls[0].all);

    // In list mode the pasted item keeps the clipboard's own 23:00 start, and the test expects its
    // end at 31:00.
    program.settings.DisplayMode = 1;
    clipboard.text = u"表題:Late\r\n開始:23:00\r\n終了:31:30\r\n";
    day.OnCharacter(ch::CtrlV);
    ASSERT_EQ(storeCalls.size(), 2u);
    EXPECT_EQ(storeCalls[1].item.StartTime, At(23));
    EXPECT_EQ(storeCalls[1].item.EndTime, At(31));
}

// While a save runs, Ctrl+C, V, X and Z each beep and write nothing, a typed letter sends no
// command, and movement keys still change the day.
TEST_F(ScheduleViewInputTest, WhileSavingChangesBeepAndKeysStillMove)
{
    program.runner.SaveInProgress = true;
    Draw();
    clipboard.text = u"表題:Pasted\r\n";
    for (const char16_t character : {ch::CtrlC, ch::CtrlV, ch::CtrlX, ch::CtrlZ}) day.OnCharacter(character);
    EXPECT_EQ(ui.beeps.size(), 4u);
    EXPECT_TRUE(storeCalls.empty());
    EXPECT_TRUE(deleteCalls.empty());
    day.OnCharacter(u'a');
    EXPECT_TRUE(shell.commands.empty());
    Key(vk::Right);
    EXPECT_EQ(CursorDate(), kDay + 1);
    program.runner.SaveInProgress = false;
}

// Return opens the input screen and Escape the month view. The letter is passed on as typed text,
// and backspace (8) does nothing.
TEST_F(ScheduleViewInputTest, CharactersOpenTheInputScreenOrTheMonthView)
{
    Draw();
    day.OnCharacter(ch::Return);
    day.OnCharacter(ch::Escape);
    day.OnCharacter(u'a');
    day.OnCharacter(8);
    EXPECT_THAT(shell.commands, ElementsAre(cmd::Input, cmd::MonthView));
    EXPECT_EQ(shell.TypedCharacters(), u"a");
}

// Typing on a row that holds an item starts a new item at the row's time:
// the request names the place, not the stored record.
TEST_F(ScheduleViewInputTest, ATypedCharacterAsksForANewItemAtTheSelectedRow)
{
    // The row holds item 42 at 10:30. The request carries the shown day and the row's time with
    // serial 0, so a new item is opened, not item 42.
    program.listView.RowTable[3] = {42, 1, At(10, 30)};
    program.listView.SelectedRow = 3;
    day.OnCharacter(u'D');
    ASSERT_EQ(shell.entries.size(), 1u);
    const EntryRequest& entry = shell.entries[0];
    EXPECT_EQ(entry.key, (RecordKey{kDay, 1, At(10, 30), 0}));
    EXPECT_EQ(entry.kind, EntryKind::Appointment);
    EXPECT_EQ(entry.firstCharacter, u'D');
    EXPECT_TRUE(shell.commands.empty());
    EXPECT_TRUE(ui.beeps.empty());
}

// Taps come in window coordinates, so each one adds the command bar height to the view's row band.
TEST_F(ScheduleViewInputTest, TapsSelectRowsAndDoubleTapsOpenThem)
{
    Draw();
    const ScheduleLayout layout = DayLayout();
    const int b = program.screen.CommandBarHeight;
    const QRect band = RowBand(layout, 4);
    day.OnTap(band.center().x(), band.center().y() + b);
    EXPECT_EQ(program.listView.SelectedRow, 4);
    EXPECT_EQ(InvertedRow(), 4);

    // A double tap at the view's top edge, above the rows, opens nothing.
    day.OnDoubleTap(band.center().x(), b + 1);
    EXPECT_TRUE(shell.commands.empty());
    const QRect other = RowBand(layout, 6);
    day.OnDoubleTap(other.center().x(), other.center().y() + b);
    EXPECT_EQ(program.listView.SelectedRow, 6);
    EXPECT_THAT(shell.commands, ElementsAre(cmd::Input));
}

// Opening on December 2026 puts December in the left calendar (panel 0) and January 2027 in the
// right one (panel 1).
TEST_F(ScheduleViewInputTest, ATapOnADayOfEitherCalendarSelectsThatDay)
{
    const int b = program.screen.CommandBarHeight;
    const struct {
        PackedDate open;
        int panel;
        int column;
        int row;
        PackedDate selected;
    } cases[] = {
        {Date(2026, 12, 1), 1, 3, 2, Date(2027, 1, 13)},  // the right calendar's Wednesday 13 January
        {Date(2026, 12, 1), 1, 6, 0, Date(2027, 1, 2)},
        {Date(2026, 12, 1), 0, 0, 4, Date(2026, 12, 27)},
        {Date(2026, 12, 1), 0, 6, 2, Date(2026, 12, 19)},
    };
    // The pocket screen, and windows whose calendars spread over the room.
    const QSize sizes[] = {{kWidth, kHeight}, {1024, 679}, {1920, 1059}};
    for (const QSize size : sizes) {
        SetViewSize(size.width(), size.height());
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.selected << " at " << size.width());
            OpenOn(c.open);
            const ScheduleLayout layout = DayLayout();
            const int cw = layout.calendars.charWidth;
            // Taps at the left edge, one character in, and the last pixel of the two-character day
            // box, each near the box's top and bottom, must all pick the same day; the view is
            // reopened after each tap.
            for (const int dx : {0, cw, 2 * cw - 1}) {
                const QRect box = CalendarDayBox(layout, c.panel, c.column, c.row);
                for (const int dy : {1, box.height() - 1}) {
                    day.OnTap(box.left() + dx, box.top() + b + dy);
                    EXPECT_EQ(CursorDate(), c.selected);
                    OpenOn(c.open);
                }
            }
        }
    }
}

// The graph starts 1.5 small lines plus one pixel below the view top and gives each hour two
// half-hour heights. With startHour 6 and a half-hour height of 3, hour 20 lies 14 * 6 + 1 = 85
// pixels below the graph top.
TEST_F(ScheduleViewInputTest, ATapOnTheHourGraphBringsThatHourIntoView)
{
    program.listView.FirstStep = 0;
    Draw();
    const ScheduleLayout layout = DayLayout();
    const int top = program.screen.CommandBarHeight + layout.smallHeight * 3 / 2 + 1;
    const int half = layout.HalfHourHeight();
    ASSERT_GE(half, 1);
    day.OnTap(3 * layout.smallCharWidth + 6, top + (20 - layout.startHour) * 2 * half + 1);
    const VisibleRow& row = program.listView.RowTable[static_cast<std::size_t>(program.listView.SelectedRow)];
    EXPECT_EQ(row.time, At(20));
}

}  // namespace
}  // namespace dz
